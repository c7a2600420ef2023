/*
 * Takes the hero into, through and out of a car, a motorbike, a helicopter or a tank. At a handle,
 * with the driving input on, OnTriggerStay notes the vehicle and raises one flag; from then on
 * OnFrame advances that vehicle's sequence by one frame at a time. Apart from the tank's, the
 * sequences change status as the current clip passes set marks. Board hands the hero's body over
 * at the start, and SetFree takes it back at the end or when Abandon cuts the ride short. The same
 * input works both ways: while it is on the hero stays, and once it is off the hero climbs out.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/armour/helicopter.h"
#include "game/mission/armour/tank.h"
#include "game/mission/driving/bike_control.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/driving/seats.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/driving/vehicle_control.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace game {

using namespace engine;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

constexpr Symbol kHandleTag = "HandleTrigger";
constexpr float kPace = 3.f;  // m/s
// Degrees a second
constexpr float kTurnPace = 250.f;
constexpr float kSwivelPace = 500.f;
constexpr float kQuickDoor = 300.f;
constexpr float kSlowDoor = 250.f;
constexpr float kDoorAngle = 45.f;

bool WantsToDrive() {
    return GameControl::inputs->driving;
}

// Called in each frame until the door is there, and it does not overshoot. At 300 degrees a second
// a door needs 0.15 s for its 45 degrees, so the span between two marks of a clip must last at
// least that long.
void Swing(Object& door, Quat towards, float pace) {
    door.SetLocalRotation(RotateTowards(door.LocalRotation(), towards, pace * time::Delta()));
}

/// `panel` is that of a vehicle, or empty on foot.
void ShowPanels(Ref<Object> panel) {
    const GameControl& panels = *GameControl::manager;
    // At most one of the three stays on; an empty `panel` turns them all off.
    for (const Ref<Object>& each : {panels.mainControlCar, panels.mainControlHelicopter, panels.mainControlTank}) {
        each->SetActive(each == panel);
    }
    panels.mainControl->SetActive(!panel);
    // The joystick is for the helicopter and the tank only: the car's panel, which the motorbike
    // shares, does without it.
    panels.joystickAll->SetActive(panel && panel != panels.mainControlCar);
    panels.getInVehicle->SetActive(false);
    panels.getOutVehicle->SetActive(static_cast<bool>(panel));
}

void StartVehicleCamera(Object& vehicle, const CameraViewSetting& view) {
    AIContoller::manager->Film(vehicle, view);
    AIContoller::manager->vehicleCamera->OnEnableCam();
}

void StopVehicleCamera() {
    AIContoller::manager->FilmHero();
    AIContoller::manager->vehicleCamera->OnDisableCam();
}

}  // namespace

// Runs for as long as the hero stands in a trigger, so the prompt below follows the input and the
// hero's form from one call to the next.
void DriveVehicle::OnTriggerStay(Collider& other) {
    const PlayerController& hero = *PlayerController::instance;
    // Without the second test, a handle passed on the way in would take the hero to another vehicle halfway.
    if (other.Self().Tag() != kHandleTag || vehicle) return;
    // Without the second test, a car form completed in the seat would leave the hero stuck in both.
    const bool canEnter = hero.playerEnum == PlayerEnum::Robot && hero.playerState != PlayerState::Transforming;
    GameControl::manager->getInVehicle->SetActive(canEnter && !WantsToDrive());
    if (!canEnter || !WantsToDrive()) return;

    // The handle is somewhere below the vehicle, while the components that tell its kind are on
    // the root.
    vehicle = other.Self().Root();
    // The first kind found wins, and each failed test leaves its own reference empty. The
    // motorbike and the tank set no `door`, so their sequences must not touch it.
    if ((carComponents = vehicle->Get<CarComponents>())) {
        m_AIVehicle = vehicle->Get<AIVehicle>();
        m_VehicleControl = vehicle->Get<VehicleControl>();
        door = carComponents->door;
        handleTrigger = carComponents->handleTrigger;
        sitPoint = carComponents->sitPoint;
        gettingOnCar = true;
    } else if ((bikeComponents = vehicle->Get<BikeComponents>())) {
        m_AIVehicle = vehicle->Get<AIVehicle>();
        m_BikeControl = vehicle->Get<BikeControl>();
        handleTrigger = bikeComponents->handleTrigger;
        sitPoint = bikeComponents->sitPoint;
        gettingOnBike = true;
    } else if ((helicopterComponents = vehicle->Get<HelicopterComponent>())) {
        door = helicopterComponents->door;
        handleTrigger = helicopterComponents->handleTrigger;
        sitPoint = helicopterComponents->sitPoint;
        gettingOnHelicopter = true;
        // The helicopter is switched on before the hero has climbed in; the tank waits for
        // RunTank.
        helicopterComponents->TurnOnOff(true);
    } else if ((tankComponent = vehicle->Get<TankComponent>())) {
        handleTrigger = tankComponent->handleTrigger;
        sitPoint = tankComponent->sitPoint;
        gettingOnTank = true;
    }
}

void DriveVehicle::OnTriggerExit(Collider& other) {
    if (other.Self().Tag() == kHandleTag) GameControl::manager->getInVehicle->SetActive(false);
}

// No two flags are up at once: OnTriggerStay raises one only while `vehicle` is empty, and SetFree
// lowers them all as it empties it.
void DriveVehicle::OnFrame() {
    if (gettingOnCar) {
        RunCar(*carComponents);
    } else if (gettingOnBike) {
        RunBike(*bikeComponents);
    } else if (gettingOnHelicopter) {
        RunHelicopter(*helicopterComponents);
    } else if (gettingOnTank) {
        RunTank(*tankComponent);
    }
}

bool DriveVehicle::IsSheltered() const {
    // Only the seated status counts, so a hero who is still at the door or already climbing out is
    // in the open.
    return playerCarStatus == PlayerCarStatus::Sit || playerHelicopterStatus == PlayerHelicopterStatus::Sit ||
           playerTankStatus == PlayerTankStatus::Sit;
}

void DriveVehicle::Abandon(const Object& doomed) {
    if (!vehicle || !vehicle->IsInside(doomed)) return;
    // Read first, because SetFree empties `vehicle`.
    const Vec3 beside = vehicle->Get<SeatComponents>()->handleTrigger->Position();
    // Left on, it would put the hero straight into the next vehicle whose handle it touches.
    GameControl::inputs->driving = false;
    Animation().SetBool("DriveCar", false);
    Animation().SetBool("DriveBike", false);
    StopVehicleCamera();
    ShowPanels({});
    SetFree();
    // Comes after SetFree, which takes the hero out of the vehicle's hierarchy.
    Self().SetPosition(beside);
}

Animator& DriveVehicle::Animation() const {
    return *m_Animator;
}

// Counted in lengths of the current clip, with 1 as its end. A mark of 0.6 falls at 1.2 s in a
// clip of 2 s, so a clip of another length shifts the marks in seconds.
float DriveVehicle::Phase() const {
    return Animation().Current().phase;
}

bool DriveVehicle::MoveTo(const Object& place) {
    // Place and heading move side by side, and both must arrive. From 1.5 m away and facing
    // backwards, the walk takes 0.5 s and the turn 0.72 s, so the turn decides.
    Self().SetPositionAndRotation(MoveTowards(Self().Position(), place.Position(), kPace * time::Delta()),
                                  RotateTowards(Self().Rotation(), place.Rotation(), kTurnPace * time::Delta()));
    // Not exactly: on a vehicle that moves, rounding would keep the hero walking to the handle for ever.
    return Distance(Self().Position(), place.Position()) < 0.001f && Near(Self().Rotation(), place.Rotation());
}

void DriveVehicle::Board(Object& sitPoint, bool hidesCrosshair) {
    // The Idle statuses call this in every frame until the hero reaches the handle; the hand-over
    // must happen once.
    if (Self().Parent() == sitPoint) return;
    ComponentsStatus(false, false, hidesCrosshair);
    Self().SetParent(sitPoint);
}

void DriveVehicle::SetFree() {
    vehicle = nullptr;
    gettingOnCar = gettingOnBike = gettingOnHelicopter = gettingOnTank = false;
    Self().SetParent(nullptr);
    ComponentsStatus(true, false, true);
    // Keeps the heading alone: a hero leaving a vehicle that is pitched by 20 degrees and faces 90
    // stands upright and faces 90. It has to follow the detaching, so that the angle is no longer
    // tied to the seat.
    Self().SetRotation(Euler(0.f, EulerAngles(Self().Rotation()).y, 0.f));
    // Back to Idle, so that the next ride starts from the first status.
    playerCarStatus = {};
    playerBikeStatus = {};
    playerHelicopterStatus = {};
    playerTankStatus = {};
}

// The animator's two floats count the clips as the statuses do.
void DriveVehicle::Enter(PlayerCarStatus status) {
    playerCarStatus = status;
    Animation().SetFloat("CarStatus", static_cast<float>(status));
    Animation().SetBool("DriveCar", true);
    Animation().Play("Drive Car");
}

void DriveVehicle::Enter(PlayerBikeStatus status) {
    playerBikeStatus = status;
    Animation().SetFloat("BikeStatus", static_cast<float>(status));
    Animation().SetBool("DriveBike", true);
    Animation().Play("Drive Bike");
}

void DriveVehicle::RunCar(CarComponents& car) {
    // Relies on the order of the enum: all that comes before Sit is getting in, Sit and later is
    // getting out. The animator's CarStatus counts the same way, so a new status cannot simply be
    // put in between.
    if (playerCarStatus < PlayerCarStatus::Sit) {
        GetIntoCar(car);
    } else {
        GetOutOfCar();
    }
}

void DriveVehicle::GetIntoCar(CarComponents& car) {
    using enum PlayerCarStatus;
    const VehicleControl::CarSounds& sounds = m_VehicleControl->carSounds;
    const float t = Phase();
    if (playerCarStatus == Idle) {
        Board(*sitPoint, true);
        if (!MoveTo(*handleTrigger)) return;
        Enter(OpenDoor);
        sounds.openDoor->Play();
    } else if (playerCarStatus == OpenDoor) {
        // `t` was read before the new clip started, so each change of status ends the frame here;
        // the next frame reads the new clip's phase.
        if (t >= 1.f) return Enter(inCar);
        if (t > 0.6f) Swing(*door, Euler(0.f, kDoorAngle, 0.f), kQuickDoor);
    } else if (playerCarStatus == inCar) {
        car.driving = false;
        if (t >= 1.f) return Enter(RollDoor);
        if (t > 0.3f) MoveTo(*sitPoint);
        // The hero is a child of the seat, so no local rotation means facing as the seat does. It
        // turns on the spot for the first 30 percent of the clip and only then slides in.
        if (t <= 0.3f) Swing(Self(), kNoRotation, kSwivelPace);
    } else if (t >= 1.f) {
        Enter(Sit);
        sounds.closeDoor->Play();
        StartVehicleCamera(*vehicle, car.cameraViewSetting);
        m_AIVehicle->vehicleStatus = VehicleStatus::Player;
        ShowPanels(GameControl::manager->mainControlCar);
    } else if (t > 0.5f) {
        Swing(*door, kNoRotation, kSlowDoor);
    }
}

void DriveVehicle::GetOutOfCar() {
    using enum PlayerCarStatus;
    const VehicleControl::CarSounds& sounds = m_VehicleControl->carSounds;
    const float t = Phase();
    if (playerCarStatus == Sit) {
        // The sitting clip must have run through once, so an input turned off right after boarding
        // takes effect only then.
        if (t < 1.f || WantsToDrive()) return;
        Enter(OutCar);
        m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
        sounds.openDoor->Play();
    } else if (playerCarStatus == OutCar) {
        if (t >= 1.f) return Enter(CloseDoor);
        if (t > 0.3f) MoveTo(*handleTrigger);
        // The door opens before the hero moves at 0.3, or it would pass through the closed door.
        if (t > 0.1f && t <= 0.3f) Swing(*door, Euler(0.f, kDoorAngle, 0.f), kSlowDoor);
    } else {
        AIContoller::manager->FilmHero();  // and the driving music plays on
        if (t > 0.5f) {
            // The door has had from 0.2 to 0.5 to close. SetFree also returns the status to Idle
            // and lowers the flag, so this branch does not run again.
            SetFree();
            sounds.closeDoor->Play();
        } else if (t > 0.2f) {
            Swing(*door, kNoRotation, kSlowDoor);
            Animation().SetBool("DriveCar", false);
        }
        ShowPanels({});
    }
}

void DriveVehicle::RunBike(BikeComponents& bike) {
    using enum PlayerBikeStatus;
    const float t = Phase();
    switch (playerBikeStatus) {
        case Idle:
            Board(*sitPoint, true);
            if (MoveTo(*handleTrigger)) Enter(GettingOn);
            break;
        case GettingOn:
            bike.driving = false;
            if (t < 1.f) {
                // The hero stays at the handle for the first 40 percent of the clip, then slides
                // to the saddle.
                if (t > 0.4f) MoveTo(*sitPoint);
                break;
            }
            Enter(Sit);
            // Once, as it sits down: in every frame the driving music, and the town's after it, would start over.
            StartVehicleCamera(*vehicle, bike.cameraViewSetting);
            m_AIVehicle->vehicleStatus = VehicleStatus::Player;
            ShowPanels(GameControl::manager->mainControlCar);
            break;
        case Sit:
            if (t < 1.f || WantsToDrive()) break;
            Enter(GettingOff);
            m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
            StopVehicleCamera();
            break;
        case GettingOff:
            if (t <= 0.4f) break;
            // From 0.4 to 0.8 of the clip the hero slides back to the handle, and it is released
            // there, clear of the saddle.
            MoveTo(*handleTrigger);
            Animation().SetBool("DriveBike", false);
            if (t <= 0.8f) break;
            SetFree();
            ShowPanels({});
    }
}

// In these two the hero's object stays at the handle. It is the clip that puts the body into the helicopter's seat.
void DriveVehicle::RunHelicopter(HelicopterComponent& helicopter) {
    using enum PlayerHelicopterStatus;
    const Quat open = Euler(kDoorAngle, 0.f, 0.f);
    const float t = Phase();
    switch (playerHelicopterStatus) {
        case Idle:
            Board(*sitPoint, false);
            // Only the controls for walking go now; the helicopter's own panel comes on near the
            // end of the boarding clip.
            GameControl::manager->mainControl->SetActive(false);
            GameControl::manager->getInVehicle->SetActive(false);
            if (!MoveTo(*handleTrigger)) break;
            Animation().SetBool("DriveHelicopter", true);
            Animation().Play("Drive Helicopter");
            playerHelicopterStatus = GettingOn;
            break;
        case GettingOn:
            // The marks are tested from the latest down, so each branch needs only its lower
            // bound: the door opens from 0.55, closes after 0.9, and the hero is seated at 1.
            if (t >= 1.f) {
                StartVehicleCamera(*vehicle, helicopter.cameraViewSetting);
                playerHelicopterStatus = Sit;
            } else if (t > 0.9f) {
                Swing(*door, kNoRotation, kQuickDoor);
                ShowPanels(GameControl::manager->mainControlHelicopter);
                TargetManager::Instance()->HelicopterThickness();
            } else if (t >= 0.55f) {
                Swing(*door, open, kQuickDoor);
            }
            break;
        case Sit:
            // Unlike the car and the motorbike, no clip has to finish first: turning the input off
            // starts the way out at once.
            if (WantsToDrive()) break;
            playerHelicopterStatus = GettingOff;
            Animation().SetBool("DriveHelicopter", false);
            StopVehicleCamera();
            ShowPanels({});
            break;
        case GettingOff:
            if (t > 0.7f) {
                TargetManager::Instance()->ResetThickness();
                SetFree();
                // `helicopter` still holds after SetFree, which empties `vehicle` but does not
                // destroy anything.
                helicopter.Reset();
                helicopter.TurnOnOff(false);
            } else if (t > 0.5f) {
                Swing(*door, kNoRotation, kQuickDoor);
            } else if (t > 0.1f) {
                Swing(*door, open, kQuickDoor);
            }
    }
}

void DriveVehicle::RunTank(TankComponent& tank) {
    using enum PlayerTankStatus;
    const Ref<Component> playerCamera = AIContoller::manager->playerCamera;
    switch (playerTankStatus) {
        case Idle:
            Board(*sitPoint, false);
            // There is no walk and no clip to wait for: the hero is put at the handle and counts
            // as seated within this one frame.
            Self().SetPositionAndRotation(handleTrigger->Position(), handleTrigger->Rotation());
            // Borrows the car's sitting pose but sets the animator directly, since Enter would
            // also change playerCarStatus.
            Animation().SetFloat("CarStatus", static_cast<float>(PlayerCarStatus::Sit));
            Animation().SetBool("DriveCar", true);
            Animation().Play("Drive Car");
            ShowPanels(GameControl::manager->mainControlTank);
            TargetManager::Instance()->DisableForTank();
            playerTankStatus = Sit;
            playerCamera->SetEnabled(false);
            tank.TurnOnOff(true);
            break;
        case Sit:
            if (WantsToDrive()) break;
            // Leaving takes two frames: this one gives the camera back and switches the tank off,
            // the next releases the hero.
            playerTankStatus = GettingOff;
            playerCamera->SetEnabled(true);
            tank.TurnOnOff(false);
            break;
        case GettingOff:
            ShowPanels({});
            Animation().SetBool("DriveCar", false);
            TargetManager::Instance()->SetEnabled(true);
            tank.cameraTank->SetActive(false);
            // The handle has travelled with the tank, so the hero gets out where the tank stands
            // now.
            Self().SetPosition(handleTrigger->Position());
            SetFree();
    }
}

}  // namespace game
