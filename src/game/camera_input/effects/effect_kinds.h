#pragma once

#include "engine/math/vector.h"
#include "game/camera_input/effects/effect.h"
#include "game/camera_input/effects/spring.h"

namespace KavoGame::Character::Effects {

/// Turns the camera to and fro at random.
struct Shaker {
    /// Degrees.
    float Size = 1.f;
    float Speed = 10.f;

protected:
    /// Takes the last frame's turn back, and applies a new one of `size` degrees.
    void Shake(engine::Object& camera);

    engine::Vec3 diff;
    float size = 0.f;  // degrees, as faded in this frame
};

class ShakeEffect : public Effect, public Shaker {
    void OnPlay() override { diff = engine::kZero; }
    void OnUpdate() override {
        size = Faded(Size);
        Shake(CameraObject());
    }
};

class SprintShake final : public ShakeEffect {};
class Earthquake final : public ShakeEffect {};

/// An effect that moves the camera on a spring. Where it is placed it is given a `Mass` above 0.
class SpringEffect : public Effect {
public:
    float Mass = 0.f;
    /// Where the spring is let go.
    float Distance = 0.f;
    float Strength = 0.f;
    float Damping = 0.f;

protected:
    void SetUp(Spring& spring) const { spring.Setup(Mass, Distance, Strength, Damping); }
    /// Advances the spring, and moves the camera that far along `direction`, up to `limit`.
    void Swing(Spring& spring, engine::Vec3 direction, float limit = engine::kInfinity);
};

/// A shake, and a push along the line to a blast.
class Explosion final : public SpringEffect, public Shaker {
public:
    engine::Vec3 position;

    void Init() override;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Spring posSpring;
    engine::Vec3 v0;  // towards the blast
};

/// A bounce up and down.
class Stomp final : public SpringEffect {
public:
    void Init() override;

private:
    void OnPlay() override { SetUp(spring); }
    void OnUpdate() override { Swing(spring, engine::kUp); }

    Spring spring;
};

/// A dip on landing.
class Fall final : public SpringEffect {
public:
    /// The velocity that the spring gains in each of the first `ForceFrames` frames.
    float Force = 0.f;
    int ForceFrames = 0;
    /// Of the landing, in m/s. It limits the dip.
    float ImpactVelocity = 0.f;

    void Init() override;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Spring spring;
    int frameCounter = 0;
    float DistanceMax = 0.f;  // metres: the deepest dip that this landing allows
};

/// The recoil of a shot. Started again before its end it keeps the pitch that it had, so rapid fire climbs.
class FireKick final : public Effect {
public:
    /// Seconds to the peak, and degrees there.
    float KickTime = 0.f;
    float KickAngle = 0.f;

private:
    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0.f;
    [[maybe_unused]] float kickTimeout = 0.f;  // kept with the others, though the kick is timed by `timeout`
};

/// A swing of the head, during which the camera stays where it was.
class Gesture : public Effect {
public:
    /// Degrees at the peak, and radians a second of the swing.
    float Angle = 1.f;
    float Speed = 10.f;

private:
    /// Takes back the last frame's swing, in degrees, and swings by this frame's.
    virtual void Turn(float undone, float done) = 0;

    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0.f;
    float size = 0.f;  // degrees at the peak, as faded in this frame
    engine::Vec3 origPos;
    engine::Vec3 currPos;
};

class Yes final : public Gesture {
    void Turn(float undone, float done) override;
};

class No final : public Gesture {
    void Turn(float undone, float done) override;
};

}  // namespace KavoGame::Character::Effects
