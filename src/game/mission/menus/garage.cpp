/*
 * Runs the garage, where heroes are browsed, bought or tried, along with the small components that
 * move its models and camera. ShopPlayer keeps the number of the hero on view and derives models,
 * buttons and prices from it, while balance and unlocks come from the same saved data as the main
 * menu. The two drag components share a pattern: remember the pointer at the press, apply each
 * frame's movement, and stop after the frame in which the button is found released.
 */
#include "game/mission/menus/garage.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/save/database.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"

namespace game {

using namespace engine;

void ShopPlayer::OnStart() {
    _indexSkin = GameConfigration::Skin(static_cast<int>(_listPlayer.size()));
    // Adding nothing is how the label gets its first balance.
    AddCoins(0);
    ShowSkin();
}

void ShopPlayer::ShowSkin() {
    for (int n = 0; const Ref<Object>& model : _listPlayer) model->SetActive(n++ == _indexSkin);
    SetButtons();
}

void ShopPlayer::SetButtons() {
    const bool unlocked = GameConfigration::PlayerUnlock(_indexSkin);
    _btPlay->SetActive(unlocked);
    _btVideo->SetActive(!unlocked);
    _btPurchase->SetActive(!unlocked);
}

void ShopPlayer::AddCoins(int amount) {
    Database& record = *Manager::database;
    record.SetCoin(record.Coin() + amount);
    _cashText->SetValue(std::to_string(record.Coin()));
}

void ShopPlayer::ChangePlayer(int i) {
    const int count = static_cast<int>(_listPlayer.size());
    _listPlayer.at(static_cast<std::size_t>(_indexSkin))->SetActive(false);
    // The count is added because % keeps the sign of a negative number in C++. With five heroes, a
    // step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 0. Steps must not go
    // back further than the count.
    _indexSkin = (_indexSkin + i + count) % count;
    SetButtons();
    _listPlayer.at(static_cast<std::size_t>(_indexSkin))->SetActive(true);
    _listPlayerObj->SetRotation(kNoRotation);
}

void ShopPlayer::BuySkin() {
    const int price = _characterPrice.at(static_cast<std::size_t>(_indexSkin));
    if (Manager::database->Coin() < price) {
        watchvideoNotEnough->SetActive(true);
        return;
    }
    // The price comes off before the save, as in the main menu, and AddCoins refreshes the label
    // as well.
    AddCoins(-price);
    Manager::SaveDataWith([this] { GameConfigration::UnlockPlayer(_indexSkin); });
    _btPurchase->SetActive(false);
    _btVideo->SetActive(false);
    Manager::instance->ShowMessage("Buy Successful!");
}

void ShopPlayer::TrySkin() {
    const auto startTrial = [this] {
        GameConfigration::SetSkinTry(_indexSkin);
        PlayGame();
    };
    AdsManager::instance->ShowReward({*this, startTrial}, "click_try_skin");
}

void ShopPlayer::VideoFreeCash() {
    const auto pay = [this] {
        watchvideoNotEnough->SetActive(false);
        AddCoins(CanvasManagment::kFreeCoins);
        Manager::instance->SaveData();
        Manager::instance->ShowMessage("Rewarded Successful!");
    };
    AdsManager::instance->ShowReward({*this, pay}, "");
}

void ShopPlayer::PlayGame() {
    _loading->SetActive(true);
    *LevelManager::mode = LevelManager::kFreeMode;
}

void ShopPlayer::BackToMenu() {
    scenes::Load("MainMenu");
}

void ShopPlayer::ShowFullAds() {
    AdsManager::instance->ShowInterstitial({}, "ads_garage");
}

void Roate3D::OnEnable() {
    cam_Transform = Camera::Main()->Self();
}

void Roate3D::OnPointerDown(const ui::Pointer& pointer) {
    isPress = true;
    previous = pointer.position;
}

void Roate3D::OnFrame() {
    if (!isPress) return;
    // Only movement along the camera's right axis turns the model. At 0.5 degrees a pixel, 40
    // pixels along it give a turn of -20 degrees about the vertical.
    const Vec3 delta{(input::MousePosition() - previous) * speedRotate, 0.f};
    if (Self().Up().y >= 0.f) m_Transform->Turn(AroundAxis(kUp, -Dot(delta, cam_Transform->Right())));
    previous = input::MousePosition();
    if (!input::IsHeld(Key::MouseLeft)) isPress = false;
}

void RotateHelicopter::OnStart() {
    _XForm_Camera = Self();
    _XForm_Parent = Self().Parent();
}

void RotateHelicopter::OnLateFrame() {
    if (input::WasPressed(Key::MouseLeft)) {
        isPress = true;
        previous = input::MousePosition();
    }
    if (!isPress) return;

    const Vec2 turn = (input::MousePosition() - previous) * MouseSensitivity;
    previous = input::MousePosition();
    // This is the angle aimed at, not the one shown. Pitch is kept from 0 to 90, so the pivot is
    // never asked to tip below level or past straight down.
    _LocalRotation = {_LocalRotation.x + turn.x, Clamp(_LocalRotation.y - turn.y, 0.f, 90.f)};
    // Each frame covers a part of what is left: at 0.02 s and a dampening of 10, a fifth of it.
    // The pivot therefore trails the drag.
    _XForm_Parent->SetRotation(Lerp(_XForm_Parent->Rotation(), Euler(_LocalRotation.y, _LocalRotation.x, 0.f),
                                    time::Delta() * OrbitDampening));
    if (Vec3 place = _XForm_Camera->LocalPosition(); place.z != -_CameraDistance) {
        place.z = Lerp(place.z, -_CameraDistance, time::Delta());
        _XForm_Camera->SetLocalPosition(place);
    }
    if (!input::IsHeld(Key::MouseLeft)) isPress = false;
}

Routine Randomanimation::Cheer() {
    for (;;) {
        // The upper bound is left out, so the number is 0 or 1.
        _anim->Play(Symbol{"Happy_" + std::to_string(Random().Range(0, 2))}, {.phase = 0.f});
        co_await Seconds(Random().Range(6.f, 8.f));
    }
}

void ParallaxEffect::OnFrame() {
    // Measured from the starting place and not from the last frame, so the shift follows the tilt
    // without adding up.
    const Vec2 shifted{start + input::Acceleration() * moveModifier};
    Self().SetPosition({shifted, Self().Position().z});
}

}  // namespace game
