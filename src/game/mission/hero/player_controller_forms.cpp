/*
 * Changes the hero's form in two halves, with a filmed effect between them. `Transform` picks the
 * pair, hides the old form, switches on the effect and leaves the second half in
 * `_onTransformComplete`, which the effect's `TransformController` calls after its wait. That
 * second half swaps boxes, buttons and models. Until then `playerEnum` keeps the old form and
 * `_mainUI` stays hidden.
 */
#include "engine/audio/audio.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/hero/forms.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCarDrop = 1.f;  // metres above the hero's feet at which the car appears

}  // namespace

Object& PlayerController::Mine(const Objects& ofEachCharacter) const {
    // `at` throws when a list has no entry for this character, so adding a character means
    // extending every list passed here.
    return *ofEachCharacter.at(static_cast<std::size_t>(indexCharacter));
}

void PlayerController::Transform(int form) {
    using enum PlayerEnum;
    const auto wanted = static_cast<PlayerEnum>(form);
    if (_isWin) return;

    if (playerEnum == Robot && wanted == Eagle) {
        BeginTransformation(_audioEagle);
        _mainPlayer->Self().SetActive(false);
        ShowEffect(_robotToEagle);
        // Stored after the effect is switched on, which is in time as long as `Film` has a wait
        // before the call.
        _onTransformComplete = {*this, &PlayerController::CompleteRobotToEagle};
    } else if (playerEnum == Robot && wanted == Car) {
        BeginTransformation(_audioCar);
        _mainPlayer->Self().SetActive(false);
        ShowEffect(_robotToCar);
        _onTransformComplete = {*this, &PlayerController::CompleteRobotToCar};
    } else if (playerEnum == Eagle && wanted == Robot) {
        BeginTransformation(_audioRobot);
        ShowEffect(_eagleToRobot);
        Mine(_mainEagle).SetActive(false);
        _onTransformComplete = {*this, &PlayerController::CompleteEagleToRobot};
    } else if (playerEnum == Car && wanted == Robot) {
        BeginTransformation(_audioRobot);
        Object& car = Mine(_mainCar);
        // The hero has been a child of the car since `CompleteRobotToCar`. It must leave before
        // the car is switched off, or it would go off with it, and it takes the car's pose first
        // so that the effect faces the same way.
        Self().SetParent({});
        Self().SetPositionAndRotation(car.Position(), car.Rotation());
        ShowEffect(_carToRobot);
        car.SetActive(false);
        _onTransformComplete = {*this, &PlayerController::CompleteCarToRobot};
    }
}

void PlayerController::BeginTransformation(const Asset<SoundClip>& sound) {
    playerState = PlayerState::Transforming;
    _audioTransformer->SetClip(sound);
    _audioTransformer->Play();
    _mainUI->SetActive(false);
}

void PlayerController::ShowEffect(const Objects& effects) {
    Mine(effects).SetActive(true).SetRotation(Self().Rotation());
}

void PlayerController::ShowFormButtons(bool isRobot) {
    _btTransformToCar->SetActive(isRobot);
    _btTransformToEagle->SetActive(isRobot);
    _btTransformToRobot->SetActive(!isRobot);
}

void PlayerController::CompleteRobotToEagle() {
    playerState = PlayerState::Idle;
    _boxEagle->SetActive(true);
    _boxRobot->SetActive(false);
    Mine(_robotToEagle).SetActive(false);
    // Switching the eagle on runs `EaglePlayer::OnEnable`, which fills `_firePosEagle`.
    // `SetFirePos` reads that list and `playerEnum`, so both must be in place before it.
    Mine(_mainEagle).SetActive(true);
    _mainUI->SetActive(true);
    _UIRobot->SetActive(false);
    _UIEagle->SetActive(true);
    ShowFormButtons(false);
    playerEnum = PlayerEnum::Eagle;
    SetFirePos();
}

void PlayerController::CompleteRobotToCar() {
    Object& hero = Self();
    Object& car = Mine(_mainCar);
    playerState = PlayerState::Idle;
    const AIContoller& cameras = *AIContoller::manager;
    cameras.playerCamera->SetEnabled(false);
    cameras.vehicleCamera->target = car;
    cameras.vehicleCamera->SetEnabled(true);
    playerEnum = PlayerEnum::Car;
    _boxRobot->SetActive(false);
    Mine(_robotToCar).SetActive(false);
    // The car is placed from the hero while the hero is still free: from a height of 3 it appears
    // at 4. Only afterwards does the hero become its child, at its origin, and ride along.
    car.SetActive(true).SetPositionAndRotation(hero.Position() + kUp * kCarDrop, hero.Rotation());
    _mainUI->SetActive(true);
    _UICar->SetActive(true);
    _joyStick->SetActive(false);
    ShowFormButtons(false);
    SetFirePos();
    hero.Get<DriveVehicle>()->ComponentsStatus(false, false, false);
    hero.SetParent(car);
    hero.SetLocalPosition(kZero);
}

void PlayerController::CompleteEagleToRobot() {
    playerState = PlayerState::Idle;
    _boxEagle->SetActive(false);
    _boxRobot->SetActive(true);
    Mine(_eagleToRobot).SetActive(false);
    // The robot was only hidden during the other form, so it comes back with what hangs on its
    // bones.
    _mainPlayer->Self().SetActive(true);
    _mainUI->SetActive(true);
    _UIRobot->SetActive(true);
    _UIEagle->SetActive(false);
    ShowFormButtons(true);
    playerEnum = PlayerEnum::Robot;
    SetFirePos();
}

void PlayerController::CompleteCarToRobot() {
    AIContoller::manager->FilmHero();
    playerState = PlayerState::Idle;
    _boxCar->SetActive(false);
    _boxRobot->SetActive(true);
    Mine(_carToRobot).SetActive(false);
    _mainPlayer->Self().SetActive(true);
    _mainUI->SetActive(true);
    _joyStick->SetActive(true);
    _UICar->SetActive(false);
    ShowFormButtons(true);
    playerEnum = PlayerEnum::Robot;
    SetFirePos();
    Self().Get<DriveVehicle>()->ComponentsStatus(true, false, true);
}

}  // namespace game
