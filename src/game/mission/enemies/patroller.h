#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
class CharacterCapsule;
class ClipPlayer;
class SoundClip;
}  // namespace engine

namespace game {

/// Somebody who by turns stands about and heads for a chance point, and falls where there is no ground.
class Patroller : public engine::Component {
public:
    float GravityMult = 1.f;
    /// How quickly a capsule steers, and how fast it goes, in m/s.
    float Slip = 10.f;
    float Speed = 3.f;
    float DistanceToGround = 0.1f;

    /// It patrols towards points this far from the world's origin along x and z, wherever it starts.
    float PatolDistance = 200.f;
    /// Seconds between two decisions on patrol.
    float AiDelayMin = 1.f;
    float AiDelayMax = 10.f;

protected:
    void OnStart() override;

    /// The values of `state`.
    static constexpr int kMoving = 0;
    static constexpr int kStanding = 1;

    /// Decides anew where to go and whether to, when that is due. Returns whether it was.
    bool Think();
    void Turn();
    void Steer();
    /// The speed of a fall is never reset, so each fall starts as fast as the last one ended.
    void Fall();
    /// Probes the ground into `isGrounded`.
    void CheckGround();
    void MoveCapsule();

    engine::Ref<engine::CharacterCapsule> characterController;
    int state = kMoving;
    bool isGrounded = false;
    engine::Vec3 targetPosition;
    engine::Vec3 moveDirection;

private:
    float timethink = 0.f;  // seconds to the next decision
    float fallvelocity = 0.f;
};

/// A patroller that harms nobody and cannot be hurt. It has a character capsule.
class Enemy final : public Patroller {
public:
    /// That of its own object unless set, and the names of two of its clips.
    engine::Ref<engine::ClipPlayer> animation;
    engine::Symbol RunPose = "Run";
    engine::Symbol IdlePose = "Idle";
    /// Not played.
    engine::Asset<engine::SoundClip> footstepSound;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
