#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

/// Runs the garage, a showroom of the heroes. The public methods are what its buttons call.
class ShopPlayer final : public engine::Component {
public:
    /// One step on, or back, and round the ends.
    void ChangePlayer(int i);
    /// It neither chooses the hero nor shows the play button.
    void BuySkin();
    void TrySkin();
    void VideoFreeCash();
    /// Free mode, with the chosen hero and not the one that is shown.
    void PlayGame();
    void BackToMenu();
    void ShowFullAds();

    /// By the heroes' numbers.
    std::vector<engine::Ref<engine::Object>> _listPlayer;
    std::vector<int> _characterPrice;
    /// The turntable that they stand on.
    engine::Ref<engine::Object> _listPlayerObj;
    engine::Ref<engine::Object> _btVideo, _btPurchase, _btPlay, watchvideoNotEnough, _loading;
    engine::Ref<engine::ui::Text> _cashText;

private:
    void OnStart() override;

    void ShowSkin();
    void SetButtons();
    void AddCoins(int amount);

    int _indexSkin = 0;
};

/// A press on its collider, and a drag, turn a model.
class Roate3D final : public engine::Component, public engine::ui::PressHandler {
public:
    float speedRotate = 0.5f;  // degrees a pixel
    engine::Ref<engine::Object> m_Transform;

    void OnPointerDown(const engine::ui::Pointer& pointer) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::Object> cam_Transform;
    engine::Vec2 previous;  // the pointer
    bool isPress = false;
};

/// On a camera under a pivot: a drag anywhere orbits it. It moves only during the drag.
class RotateHelicopter final : public engine::Component {
public:
    float _CameraDistance = 10.f;
    float MouseSensitivity = 4.f;  // degrees a pixel
    float OrbitDampening = 10.f;
    /// Yaw and pitch, in degrees.
    engine::Vec2 _LocalRotation;

private:
    void OnStart() override;
    void OnLateFrame() override;

    engine::Ref<engine::Object> _XForm_Camera, _XForm_Parent;
    engine::Vec2 previous;  // the pointer
    bool isPress = false;
};

/// Cheers every few seconds, with the state "Happy_0" or "Happy_1".
class Randomanimation final : public engine::Component {
public:
    engine::Ref<engine::Animator> _anim;

private:
    // A model that the garage hides and shows again stands still from then on, for hiding ends the cheering.
    void OnStart() override { Run(Cheer()); }

    engine::Routine Cheer();
};

/// Shifts its object as a phone is tilted.
class ParallaxEffect final : public engine::Component {
public:
    float moveModifier = 0.f;

private:
    void OnStart() override { start = Self().Position(); }
    void OnFrame() override;

    engine::Vec3 start;
};

}  // namespace game
