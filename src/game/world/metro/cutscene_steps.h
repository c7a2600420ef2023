#pragma once

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "game/camera_input/input/filters.h"
#include "game/world/metro/cutscenes.h"

namespace engine {
class NavigationAgent;
}
namespace engine::ui {
class Image;
}
namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::GlobalComponent {

/// Takes the player's controls away and walks it to a point. It can end inside `StartScene`, so it comes last in its
/// frame.
class CutscenePlayerMoveToPoint final : public Cutscene {
public:
    /// 1 is a run.
    float MoveSpeed = 1.f;
    engine::Ref<engine::Object> EndPosition;
    float DistanceToPoint = 0.5f;

    void StartScene() override;

private:
    void OnFrame() override;
    void CleanUp() override;

    engine::Routine Walk();

    engine::Ref<engine::Object> playerTransform;
    engine::Ref<Character::CharacterController::Player> player;
    engine::Ref<engine::NavigationAgent> agent;
    Character::Input::InputFilter velocityFilter{10, 1.f};
};

/// Holds the camera at one spot, from where it turns after the player. It never ends by itself.
class CustscenCameraControl final : public Cutscene {
public:
    /// After the camera manager has placed the camera.
    static constexpr engine::Order kOrder = engine::Order::Late;

    engine::Template CameraMode;
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> CameraPosition;

    void StartScene() override;

private:
    void OnLateFrame() override;
    void CleanUp() override;

    bool NextFrameTakesOver() const;

    engine::Ref<engine::Object> cameraTransform;
    engine::Ref<engine::Object> cameraMode;
    bool isChangeMode = true;
};

/// Fades the image of the cutscenes' panel, faster and faster, and leaves it clear.
class AnimatePanel final : public Cutscene {
public:
    engine::Color StartColor, EndColor;
    float TimeOut = 0.f;
    float Speed = 1.f;

    void StartScene() override;

private:
    void OnFrame() override;
    void CleanUp() override;

    engine::Ref<engine::ui::Image> img;
    engine::Color CurrentColor;
    float timer = 0.f;
};

}  // namespace KavoGame::GlobalComponent
