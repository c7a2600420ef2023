#pragma once

#include "game/camera_input/camera_manager.h"
#include "game/character/player/player.h"
#include "support/playtest.h"

/// Plays a demo scene, from the moment at which its camera has settled. The mouse starts in the middle of the screen.
class DemoScene : public Playtest {
public:
    using Player = KavoGame::Character::CharacterController::Player;
    static constexpr engine::Vec2 kMiddle{640.f, 360.f};

    explicit DemoScene(std::string scene);

    static KavoGame::Character::CameraManager& Manager() { return KavoGame::Character::CameraManager::Instance(); }
    static engine::Object& Camera() { return Manager().Self(); }
    /// Whom the camera looks after.
    static engine::Object& Figure() { return *Manager().CameraTarget; }
    static Player& ThePlayer() { return *Figure().Get<Player>(); }
    /// The camera's, in degrees from -180 to 180.
    static float Yaw();
    /// The point of the ground in the middle of the picture, and how far the camera is from it.
    static engine::Vec3 Focus();
    static float Range();
    static engine::Vec2 PixelOf(engine::Vec3 point);

    /// Moves the mouse evenly with a button down, over 10 frames, and lets that button stay down.
    void DragMouse(engine::Key button, engine::Vec2 motion);
    /// A row of a panel of the debug GUI, whose corner is given from the top left. Row 0 is the panel's own toggle.
    void ClickRow(engine::Vec2 panel, int row);
};
