#pragma once

#include "content/city/layout.h"
#include "game/character/locomotion/animation_controller.h"
#include "support/on_foot.h"

/// The scene "Game" with keys and mouse, and what a test of moving about needs to see of the player.
class CityWalk : public OnFoot {
public:
    using Controller = KavoGame::Character::CharacterController::AnimationController;

    /// Begins at that place of the city.
    explicit CityWalk(std::string_view placeName);

    /// Puts the player there, and waits until the camera is free to turn.
    void GoTo(engine::Vec3 position, float yaw);
    /// Both move the mouse: until the camera looks that way, or has that point in the middle of its picture.
    void Look(engine::Vec3 direction);
    void LookAt(engine::Vec3 point);

    engine::Vec3 Velocity() const;
    float Stamina() const { return Player().stats.stamina.Current; }
    /// The state of the animator's first layer.
    std::string_view Playing() const;
    std::string_view CameraSet() const;
    bool HasFlyCamera() const;

    const engine::Ref<Controller> body;
};
