#include "engine/audio/audio.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/forms.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCarDrop = 1.f;  // metres above the hero's feet at which the car appears

}  // namespace

Object& PlayerController::Mine(const Objects& ofEachCharacter) const {
    return *ofEachCharacter.at(static_cast<std::size_t>(indexCharacter));
}

void PlayerController::Transform(int form) {
    using enum PlayerEnum;
    const auto wanted = static_cast<PlayerEnum>(form);
    if (_isWin || _onTransformComplete) return;

    if (playerEnum == Robot && wanted == Eagle) {
        _mainPlayer->Self().SetActive(false);
        BeginTransformation(_robotToEagle, _audioEagle, &PlayerController::CompleteRobotToEagle);
    } else if (playerEnum == Robot && wanted == Car) {
        _mainPlayer->Self().SetActive(false);
        BeginTransformation(_robotToCar, _audioCar, &PlayerController::CompleteRobotToCar);
    } else if (playerEnum == Eagle && wanted == Robot) {
        Mine(_mainEagle).SetActive(false);
        BeginTransformation(_eagleToRobot, _audioRobot, &PlayerController::CompleteEagleToRobot);
    } else if (playerEnum == Car && wanted == Robot) {
        LeaveCar();
        BeginTransformation(_carToRobot, _audioRobot, &PlayerController::CompleteCarToRobot);
    }
}

void PlayerController::LeaveCar() {
    Object& car = Mine(_mainCar);
    Self().SetParent({});
    Self().SetPositionAndRotation(car.Position(), car.Rotation());
    car.SetActive(false);
}

void PlayerController::BeginTransformation(const Objects& effects, const Asset<SoundClip>& sound,
                                           void (PlayerController::*completion)()) {
    playerState = PlayerState::Transforming;
    _audioTransformer->SetClip(sound);
    _audioTransformer->Play();
    _mainUI->SetActive(false);
    _onTransformComplete = {*this, completion};
    Mine(effects).SetRotation(Self().Rotation()).SetActive(true);
}

/// What all four completions share.
void PlayerController::EndTransformation(const Objects& effects, Object& model, PlayerEnum form) {
    const bool isRobot = form == PlayerEnum::Robot;
    playerState = PlayerState::Idle;
    playerEnum = form;
    Mine(effects).SetActive(false);
    model.SetActive(true);
    ChangeBox(isRobot);
    _mainUI->SetActive(true);
    _btTransformToCar->SetActive(isRobot);
    _btTransformToEagle->SetActive(isRobot);
    _btTransformToRobot->SetActive(!isRobot);
    SetFirePos();
}

void PlayerController::CompleteRobotToEagle() {
    _boxEagle->SetActive(true);
    _UIRobot->SetActive(false);
    _UIEagle->SetActive(true);
    EndTransformation(_robotToEagle, Mine(_mainEagle), PlayerEnum::Eagle);
}

void PlayerController::CompleteEagleToRobot() {
    _boxEagle->SetActive(false);
    _UIRobot->SetActive(true);
    _UIEagle->SetActive(false);
    EndTransformation(_eagleToRobot, _mainPlayer->Self(), PlayerEnum::Robot);
}

void PlayerController::CompleteRobotToCar() {
    Object& hero = Self();
    Object& car = Mine(_mainCar);
    car.SetPositionAndRotation(hero.Position() + kUp * kCarDrop, hero.Rotation());
    AIContoller::manager->Film(car, car.Get<CarPlayer>()->view);
    _UICar->SetActive(true);
    _joyStick->SetActive(false);
    EndTransformation(_robotToCar, car, PlayerEnum::Car);
    hero.Get<DriveVehicle>()->ComponentsStatus(false, false, false);
    hero.SetParent(car);
    hero.SetLocalPosition(kZero);
}

void PlayerController::CompleteCarToRobot() {
    AIContoller::manager->FilmHero();
    _boxCar->SetActive(false);
    _UICar->SetActive(false);
    _joyStick->SetActive(true);
    EndTransformation(_carToRobot, _mainPlayer->Self(), PlayerEnum::Robot);
    Self().Get<DriveVehicle>()->ComponentsStatus(true, false, true);
}

}  // namespace game
