#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/event.h"
#include "engine/scene/layers.h"
#include "game/mission/armour/heavy_vehicle.h"
#include "game/mission/armour/missiles.h"
#include "game/mission/driving/camera_view_setting.h"

namespace engine {
class Body;
class ParticleEmitter;
class SoundSource;
}  // namespace engine

namespace game {

enum class PressedKeyCode {
    SpeedUpPressed,
    SpeedDownPressed,
    ForwardPressed,
    BackPressed,
    LeftPressed,
    RightPressed,
    TurnLeftPressed,
    TurnRightPressed,
};

/// Turns the helicopter's stick and its two buttons into a list of keys. It never gives the two that turn on the spot.
class ControlPanel final : public engine::Component {
public:
    /// Each step, also with no key.
    engine::Event<std::span<const PressedKeyCode>> KeyPressed;

    /// 0 is the button that climbs, 1 the one that sinks.
    void ButtonDown(int index) { Hold(index, true); }
    void ButtonRelease(int index) { Hold(index, false); }

private:
    void OnFrame() override;
    void OnStep() override;

    void Hold(int index, bool held);

    float horizontal = 0.f;
    float vertical = 0.f;
    bool isPressRight = false;
    bool isPressLeft = false;
    bool isPressFoward = false;
    bool isPressBack = false;
    bool isPressUp = false;
    bool isPressDown = false;
};

class HeliRotorController final : public engine::Component {
public:
    enum class Axis { X, Y, Z };

    Axis RotateAxis = Axis::X;

    /// Degrees a second, up to 3000.
    float RotarSpeed() const { return _rotarSpeed; }
    void SetRotarSpeed(float value) { _rotarSpeed = engine::Clamp(value, 0.f, 3000.f); }

private:
    void OnStart() override;
    void OnFrame() override;

    float _rotarSpeed = 0.f;
    float rotateDegree = 0.f;
    engine::Vec3 OriginalRotate;
};

/// Flies the helicopter and fires its two launchers in turn. It sits beside the body.
class HelicopterController final : public MissileCarrier {
public:
    HelicopterController() : MissileCarrier("Video_Missile", "Not enough missiles") {}

    engine::Ref<engine::SoundSource> HelicopterSound;
    engine::Ref<game::ControlPanel> ControlPanel;
    engine::Ref<engine::Body> HelicopterModel;
    engine::Ref<HeliRotorController> MainRotorController;
    engine::Ref<HeliRotorController> SubRotorController;

    /// Forces are per kilogram; the two tilts are degrees at full stick.
    float TurnForce = 3.f;
    float ForwardForce = 10.f;
    float ForwardTiltForce = 20.f;
    float TurnTiltForce = 30.f;
    float turnTiltForcePercent = 1.5f;
    float turnForcePercent = 1.3f;
    /// The lift shrinks with height, and is gone here.
    float EffectiveHeight = 100.f;

    engine::LayerMask fireBullerLayer;
    std::array<engine::Ref<engine::Object>, 2> posFire;
    std::array<engine::Ref<engine::ParticleEmitter>, 2> muzzle;
    std::array<engine::Ref<engine::SoundSource>, 2> audio;

    /// Touching anything counts.
    bool IsOnGround = true;

    /// The lift at height 0. The rotors and the sound follow it.
    float EngineForce() const { return _engineForce; }
    void SetEngineForce(float value);
    /// Centres the stick, levels out, and counts as landed.
    void Settle();

private:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact&) override { IsOnGround = true; }
    void OnContactExit(const engine::Contact&) override { IsOnGround = false; }
    void Launch() override;

    void OnKeyPressed(std::span<const PressedKeyCode> keys);
    void SteerBy(PressedKeyCode key, engine::Vec2& change);
    void Lift();
    void Move();
    void Tilt();
    std::optional<engine::Vec3> AimPoint() const;

    float _engineForce = 0.f;
    engine::Vec2 hMove;  // the stick, which takes a second to follow the keys: x turns, y flies forward
    engine::Vec2 hTilt;
    float hTurn = 0.f;
    bool isLeft = false;
};

class HelicopterComponent final : public HeavyVehicle {
public:
    /// Where it stood at the start; not read.
    engine::Vec3 cachePosition;
    engine::Quat cacheRotation = engine::kNoRotation;
    engine::Ref<engine::Object> door;
    CameraViewSetting cameraViewSetting;
    engine::Ref<HelicopterController> controller;
    engine::Ref<ControlPanel> controlPanel;
    engine::Ref<HeliRotorController> rotor1;
    engine::Ref<HeliRotorController> rotor2;

    void TurnOnOff(bool isActive);
    void TurnOffComponent() { TurnOnOff(false); }
    /// For one that is left in the air.
    void Reset();

private:
    void OnStart() override;
};

}  // namespace game
