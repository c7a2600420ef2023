/*
 * Drives the parked vehicles of a quiet level through simulated keys and fingers, then reads the
 * outcome from the components of the hero, vehicle and camera. Driver carries the shared steps:
 * GoTo or Take picks the vehicle, MoveToRunway gives it a clear start, and SpeedUpTo brings it to
 * the speed a test needs. Input stays down until it is released, so later steps often build on a
 * key pressed several lines earlier. Waits on a condition mark the moments that matter, and fixed
 * waits give the simulation time to settle.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/sound/sounds.h"
#include "content/templates/mission/walkers.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/mission/driving/bike_control.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/driving/seats.h"
#include "game/mission/driving/skidmarks.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/traffic/ai_vehicle.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;

/// A level at the plaza whose one enemy is far away.
std::vector<content::levels::Level> QuietLevel() {
    return {{"Plaza", "Drive.", {{"Drive", {{{content::mission::Zombie()}, {{.place = "Beach"}}}}}}}};
}

// The vehicle is unset until GoTo or Take finds one by name, or a test assigns it. Readings, Yaw
// and MoveToRunway read through it, so they must come after that.
class Driver : public OnMission {
public:
    explicit Driver(const RunSettings& settings = {}) : OnMission(QuietLevel(), settings) {
        EmptyTheStreets();
        Wait(0.5f);
        Press(Key::Enter);
    }

    void GoTo(std::string_view name) {
        vehicle = FindObject(name);
        // Puts the hero 0.4 to the left of the door handle, within reach of its trigger. The
        // prompt appears only some frames later, hence the wait.
        Teleport(vehicle->Get<SeatComponents>()->handleTrigger->Position() - vehicle->Right() * 0.4f);
        WaitUntil([&] { return CanTap("Get in"); });
    }
    void Take(std::string_view name) {
        GoTo(name);
        Press(Key::F);
        // Getting in takes a while after the key press. The vehicle obeys the player only once its
        // status says so, so driving keys should follow this wait.
        WaitUntil([&] { return Readings().vehicleStatus == VehicleStatus::Player; });
    }
    void MoveToRunway(float turn = 0.f) {
        const content::city::Place& runway = content::city::TheLayout().PlaceNamed("Runway");
        // Moving a body does not stop it, so its old velocity is cleared first. It is then set
        // down 0.1 above the runway and given a second to settle on its wheels.
        vehicle->Get<Body>()->SetVelocity(kZero);
        vehicle->SetPositionAndRotation(runway.position + kUp * 0.1f, Euler(0.f, runway.yaw + turn, 0.f));
        Wait(1.f);
    }
    /// From the first gear.
    void SpeedUpTo(float speed) {
        // W is still held on return, so the vehicle goes on accelerating until the caller releases
        // the key.
        KeyDown(Key::W);
        WaitUntil([&] { return Readings().vehicleSpeed > speed; });
    }

    const AIVehicle& Readings() const { return *vehicle->Get<AIVehicle>(); }
    float Yaw() const { return EulerAngles(vehicle->Rotation()).y; }
    const MeshData& Marks() const { return FindComponent<Skidmarks>()->Self().Get<MeshRenderer>()->mesh->Data(); }
    // A seated hero hangs below the vehicle and has a kinematic body. Both must be undone before
    // walking works again.
    bool IsOnFoot() const { return !Hero().Self().Parent() && !Hero().Self().Get<Body>()->IsKinematic(); }

    Ref<Object> vehicle;
};

TEST(Driving, TheHeroOpensTheDoorSitsDownAndGetsOutAgain) {
    Driver game;
    const VehicleCamera& camera = *FindComponent<VehicleCamera>();
    game.GoTo("Parked car");
    const Object& door = *game.vehicle->Get<CarComponents>()->door;

    game.Press(Key::F);
    // The door has closed again by the time the wait ends, so its widest angle has to be gathered
    // while waiting.
    float widest = 0.f;
    game.WaitUntil([&] {
        widest = std::max(widest, EulerAngles(door.LocalRotation()).y);
        return game.CanTap("Get out");
    });
    EXPECT_NEAR(widest, 45.f, 0.1f);
    EXPECT_TRUE(Near(door.LocalRotation(), kNoRotation));
    EXPECT_LT(Length(game.Hero().Self().LocalPosition()), 0.01f);
    EXPECT_EQ(camera.audio->Clip(), content::ClipOf(content::Sound::DrivingMusic));

    // The prompt is already showing, but a press this early must have no effect: three seconds
    // later the hero still sits there.
    game.Press(Key::F);  // too soon
    game.Wait(3.f);
    EXPECT_FALSE(game.IsOnFoot());
    EXPECT_TRUE(camera.IsEnabled());
    game.ExpectCleanLayout();

    game.Press(Key::F);
    game.WaitUntil([&] { return game.IsOnFoot(); });
    EXPECT_FALSE(camera.IsEnabled());
    // A vehicle that has been driven is left as EmptyOn, while one nobody has entered reads
    // EmptyOff.
    EXPECT_EQ(game.Readings().vehicleStatus, VehicleStatus::EmptyOn);
    const Vec3 beside = game.Hero().Self().Position();
    // Covering ground on foot shows that the hero's controls came back, not merely that the seat
    // was left.
    game.Hold(Key::A, 1.5f);
    EXPECT_GT(Distance(game.Hero().Self().Position(), beside), 2.f);
}

TEST(Driving, TheMusicOfARideOnAMotorbikePlaysOnAndSoDoesTheTownsAfterIt) {
    Driver game;
    const VehicleCamera& camera = *FindComponent<VehicleCamera>();
    game.Take("Parked motorbike");
    game.Wait(2.f);
    EXPECT_EQ(camera.audio->Clip(), content::ClipOf(content::Sound::DrivingMusic));
    // After two seconds of riding, a clip started once stands near 2, while one restarted every
    // frame would stay near 0. The town's music is held to the same idea below, with one second
    // and 0.5.
    EXPECT_GT(camera.audio->PlayPosition(), 1.5f);
    game.Press(Key::F);
    game.WaitUntil([&] { return game.IsOnFoot(); });
    game.Wait(1.f);
    EXPECT_GT(camera.audio->PlayPosition(), 0.5f);
}

TEST(Driving, AHandlePassedOnTheWayToAnotherDoesNotChangeTheVehicle) {
    Driver game;
    Object& bike = *FindObject("Parked motorbike");
    game.GoTo("Parked car");
    const Object& carHandle = *game.vehicle->Get<SeatComponents>()->handleTrigger;
    const Object& bikeHandle = *bike.Get<SeatComponents>()->handleTrigger;
    // Brings the bike's handle to 1.5 right of the car's. With right along x, the car's handle at
    // 4 and the bike's at 10, the bike moves by 4 - 10 + 1.5 = -4.5, and its handle ends at 5.5.
    bike.Move(carHandle.Position() - bikeHandle.Position() + game.vehicle->Right() * 1.5f);
    game.Press(Key::F);
    game.WaitUntil([&] { return game.Readings().vehicleStatus == VehicleStatus::Player; });
    EXPECT_EQ(bike.Get<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOff);
    EXPECT_TRUE(game.Hero().Self().IsInside(*game.vehicle));
}

TEST(Driving, AHeroThatIsTurningIntoACarDoesNotGetIntoOne) {
    Driver game;
    game.GoTo("Parked car");
    game.Press(Key::Digit2);
    // Pressed while the change begun by the key before is still under way, so the two ways into a
    // vehicle compete. The change must win.
    game.Press(Key::F);
    game.Wait(4.f);
    EXPECT_EQ(game.Hero().playerEnum, PlayerEnum::Car);
    EXPECT_NE(game.Readings().vehicleStatus, VehicleStatus::Player);
    EXPECT_FALSE(game.Hero().Self().IsInside(*game.vehicle));
}

TEST(Driving, ACarStopsBulletsAndAMotorbikeDoesNot) {
    for (const auto& [name, shelters] : {std::pair{"Parked car", true}, {"Parked motorbike", false}}) {
        Driver game;
        game.Take(name);
        const float before = game.Health();
        Spawn(content::mission::Gunman(), game.vehicle->Position() + game.vehicle->Forward() * 7.f, kNoRotation);
        game.Wait(8.f);
        // Health that was never touched is bit for bit the same, so exact equality means no bullet
        // landed. In the car that must hold, and on the motorbike it must not.
        EXPECT_EQ(game.Health() == before, shelters) << name;
    }
}

TEST(Driving, AHeroWhoDiesAtTheWheelIsRevivedThereAndDrivesOn) {
    for (const char* name : {"Parked car", "Parked motorbike"}) {
        SCOPED_TRACE(name);
        Driver game;
        game.Take(name);
        game.MoveToRunway();
        game.SpeedUpTo(20.f);
        StatusBar::instance->UpdateHealth(-1.f, false);
        game.Wait(2.f);
        // W is still down, so the speed can only fall if the key no longer reaches the vehicle. It
        // is released next, so that SpeedUpTo presses it afresh after the revival.
        EXPECT_LT(game.Readings().vehicleSpeed, 20.f) << "the offer takes the keys away";
        game.KeyUp(Key::W);
        game.WatchVideo("Revive");

        game.SpeedUpTo(40.f);
        game.KeyUp(Key::W);
        // The handbrake brings the vehicle down from over 40 before the hero gets out.
        game.Hold(Key::Space, 3.f);
        game.Press(Key::F);
        game.WaitUntil([&] { return game.IsOnFoot(); });
        const Vec3 beside = game.Hero().Self().Position();
        game.Hold(Key::A, 1.5f);
        EXPECT_GT(Distance(game.Hero().Self().Position(), beside), 2.f);
    }
}

TEST(Driving, AGameThatWasLeftAtTheWheelIsFollowedByOneOnFoot) {
    Driver game;
    game.Take("Parked car");
    game.KeyDown(Key::W);
    game.Press(Key::Escape);
    // Let go while the game is paused, so the driving code may not see the release before the
    // level is left.
    game.KeyUp(Key::W);
    game.Wait(0.5f);
    game.Tap("Home");
    game.WaitForText("Garage");

    game.Begin(0);
    // The new game has its own car, so it is looked up again. F is not pressed this time: standing
    // by the door must not seat the hero.
    game.GoTo("Parked car");
    game.Wait(2.f);
    EXPECT_TRUE(game.IsOnFoot());
}

TEST(Driving, GearsNitroAndReverse) {
    Driver game;
    game.Take("Parked car");
    game.MoveToRunway();
    const AIVehicle& car = game.Readings();

    game.KeyDown(Key::LeftShift);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return car.currentGear == 2; });
    EXPECT_GT(car.motorRPM, 2500.f);
    // Shift has been down since standstill, yet the store stays at 100 until the nitro sets in.
    // The first drop therefore marks that moment, at a speed of about 51.
    game.WaitUntil([&] { return car.powerShift < 100.f; });
    EXPECT_NEAR(car.vehicleSpeed, 51.f, 1.f);
    // WaitUntil returns the seconds it waited. Going from 100 to 1 in 2.5 seconds means about 40
    // used per second.
    EXPECT_NEAR(game.WaitUntil([&] { return car.powerShift < 1.f; }), 2.5f, 0.1f);
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    EXPECT_TRUE(game.Marks().vertices.empty());

    game.KeyDown(Key::S);
    game.WaitUntil([&] { return car.currentGear == 0; });
    game.Wait(4.5f);
    // The speed reading is positive in reverse too, so the direction has to come from the velocity
    // along the car's nose.
    EXPECT_LT(Dot(game.vehicle->Get<Body>()->Velocity(), game.vehicle->Forward()), 0.f);
    EXPECT_NEAR(car.vehicleSpeed, 60.f, 4.f);
}

TEST(Driving, ManualGearsStartInNeutral) {
    Driver game;
    game.Take("Car with manual gears");
    game.MoveToRunway();
    game.KeyDown(Key::W);
    game.Wait(1.f);
    EXPECT_LT(game.Readings().vehicleSpeed, 1.f);

    // W is still held from the neutral check, so the shift alone sets the car moving.
    game.Press(Key::PageUp);
    game.Wait(3.f);
    EXPECT_GT(game.Readings().vehicleSpeed, 30.f);
    EXPECT_EQ(game.Readings().currentGear, 1);
}

TEST(Driving, AHandbrakeTurnSmokesSquealsAndLeavesMarks) {
    Driver game;
    game.Take("Parked car");
    game.MoveToRunway();
    game.SpeedUpTo(55.f);
    const float heading = game.Yaw();
    game.KeyDown(Key::D);
    // D stays down throughout, so the car is steering while its back wheels are locked.
    game.Hold(Key::Space, 1.2f);

    EXPECT_GT(AngleDifference(heading, game.Yaw()), 25.f);
    // One for each tyre on the ground, front right, front left, back right, back left; the handbrake holds the back.
    std::vector<Ref<Object>> tyres;
    for (const Ref<Object>& child : game.vehicle->Children()) {
        if (child->Name() == "WheelParticle") tyres.push_back(child);
    }
    ASSERT_EQ(tyres.size(), 4u);
    for (std::size_t i = 0; i < tyres.size(); ++i) {
        EXPECT_EQ(tyres[i]->Get<ParticleEmitter>()->emits, i >= 2) << "tyre " << i;
        const SoundSource& squeal = *tyres[i]->Get<SoundSource>();
        EXPECT_EQ(squeal.IsPlaying(), i >= 2) << "tyre " << i;
        EXPECT_EQ(squeal.Settings().reach, Reach::Point);
        EXPECT_EQ(squeal.Settings().farDistance, 50.f);
        EXPECT_EQ(squeal.Settings().doppler, 5.f);
    }
    const auto& corners = game.Marks().vertices;
    ASSERT_GT(corners.size(), 40u);
    // Corners come in pairs, one on each side of a mark, so 38 and 39 face each other and their
    // distance is the width of the mark.
    EXPECT_NEAR(Distance(corners[38].position, corners[39].position), 0.275f, 0.001f);
    const std::vector<Vec4>& across = game.Marks().tangents;
    ASSERT_EQ(across.size(), corners.size());
    // Dividing the step between the two corners by its length of 0.275 gives a unit vector, which
    // is what the tangent has to hold.
    EXPECT_LT(Distance(Vec3{across[38]}, (corners[38].position - corners[39].position) / 0.275f), 0.01f);
    EXPECT_EQ(across[38].w, 1.f);
}

TEST(Driving, TheMotorbikeStaysUprightOnEveryHeadingAndRearsUnderNitro) {
    Driver game;
    game.Take("Parked motorbike");
    game.MoveToRunway();
    game.SpeedUpTo(52.f);
    const Object& frame = *game.vehicle->Get<BikeControl>()->bikeSetting.MainBody;
    game.Hold(Key::LeftShift, 2.4f);
    // The difference wraps round the circle: a pitch of 320 degrees counts as 40 away from 0.
    EXPECT_NEAR(AngleDifference(EulerAngles(frame.LocalRotation()).x, 0.f), 40.f, 3.f);
    game.KeyUp(Key::W);

    game.MoveToRunway(-45.f);
    game.KeyDown(Key::D);
    // Adds up the turning frame by frame until a full circle is done, since a heading alone cannot
    // tell 360 degrees from none. A step from 350 to 10 adds 20. The frame limit ends the test if
    // the bike stops turning.
    for (float turned = 0.f, frames = 0.f; turned < 360.f; ++frames) {
        ASSERT_LT(frames, 1500.f);
        // Holds the speed near 25 by tapping the throttle: at 24 W goes down, at 26 it comes up.
        game.Readings().vehicleSpeed < 25.f ? game.KeyDown(Key::W) : game.KeyUp(Key::W);
        const float before = game.Yaw();
        game.RunFrames(1);
        turned += AngleDifference(before, game.Yaw());
        // An upward part of 0.99 allows a lean of about 8 degrees. The fallen bike below must stay
        // tipped by more than 60, where that part is 0.5.
        ASSERT_GT(game.vehicle->Up().y, 0.99f);
    }
    EXPECT_LT(FindObject("Fallen motorbike")->Up().y, 0.5f);
}

TEST(Driving, TheHeroBecomesACarThatThumbsDrive) {
    Driver game{{.touchControls = true}};
    const VehicleCamera& camera = *FindComponent<VehicleCamera>();
    game.Teleport(content::city::TheLayout().PlaceNamed("Runway").position);
    game.Tap("Car");
    game.WaitUntil([&] { return game.CanTap("Accelerate"); });
    // Here the hero is the car, so no door was used and the vehicle is simply the hero's parent.
    // Setting it lets the other helpers work.
    game.vehicle = game.Hero().Self().Parent();
    game.MoveToRunway();
    EXPECT_TRUE(game.Shows("N")) << "on the dashboard";
    game.ExpectCleanLayout();

    // Finger 1 stays on the pedal so that the unnumbered one is free for the wheel.
    game.FingerDown(game.Locate("Accelerate"), 1);
    game.Wait(1.5f);
    EXPECT_GT(game.Readings().vehicleSpeed, 25.f);
    // Behind the car, looking down on it as the chase camera is set, since the car brings no view of its own.
    EXPECT_GT(Dot(camera.Self().Forward(), game.vehicle->Forward()), std::cos(Radians(camera.Angle + 5.f)));
    // The set distance and height are the two short sides of a right triangle, and the straight
    // line to the car is the long one: 6 and 2 would give about 6.3.
    EXPECT_NEAR(Distance(camera.Self().Position(), game.vehicle->Position()),
                Length(Vec2{camera.distance, camera.height}), 1.f);

    const float heading = game.Yaw();
    const Vec2 hub = game.Locate("SteeringWheel");
    // The three points lie about 115 from the hub, at 135, 105 and 92.5 degrees, a clockwise drag
    // of some 42 degrees. A frame runs after each of the first two so that the wheel follows the
    // drag in steps.
    game.FingerDown(hub + Vec2{-80.f, 80.f});
    game.RunFrames(1);
    game.FingerMove(hub + Vec2{-30.f, 110.f});
    game.RunFrames(1);
    game.FingerMove(hub + Vec2{-5.f, 115.f});
    game.Wait(1.f);
    EXPECT_GT(AngleDifference(heading, game.Yaw()), 10.f) << "clockwise steers right";
    game.FingerUp();
    game.FingerUp(1);

    game.Tap("Robot");
    game.WaitUntil([&] { return game.Hero().playerEnum == PlayerEnum::Robot && game.IsOnFoot(); });
    EXPECT_FALSE(camera.IsEnabled());
}

}  // namespace
