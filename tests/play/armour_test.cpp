/*
 * Plays the tank, the helicopter and the ride that opens a mission, with the keys, mouse and
 * fingers of a player. Aboard does the common part: it starts the free mode, sets the vehicle on
 * the runway and seats the hero, so a test body begins ready to drive. The tests then hold keys
 * for a set time and compare positions, angles and texts on the screen within tolerances.
 * Distances along the runway are differences in x, because the vehicle starts with a yaw of 90
 * degrees.
 */
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/templates/mission/targets.h"
#include "content/templates/mission/walkers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/mission/armour/helicopter.h"
#include "game/mission/armour/intro_ride.h"
#include "game/mission/armour/tank.h"
#include "game/mission/damage/entity.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/level/level_manager.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;

constexpr Vec3 kRunway{-60.f, 0.15f, 377.f};

/// In the free mode, seated in a vehicle that stands on the empty runway and looks along it.
template <class Vehicle>
class Aboard : public OnMission {
public:
    // The order matters: the vehicle is looked up only once the free mode has begun, since a
    // mission has none, and the hero is placed only after it has come to rest.
    explicit Aboard(const RunSettings& settings = {}) : OnMission("GamePlay", settings) {
        Begin(LevelManager::kFreeMode);
        EmptyTheStreets();
        vehicle = FindComponent<Vehicle>();
        Root().SetPositionAndRotation(kRunway, Euler(0.f, 90.f, 0.f));
        Wait(1.2f);
        // A point on the vehicle's left. At a yaw of 90 degrees the local offset (-2.4, 0, 1)
        // becomes (1, 0, 2.4) in the world.
        Teleport(Root().PointToWorld({-2.4f, 0.f, 1.f}));
        WaitUntil([&] { return CanTap("Get in"); });
        Tap("Get in");
        WaitUntil([&] { return Hero().Self().template Get<DriveVehicle>()->IsSheltered(); });
        RunFrames(2);
    }

    Object& Root() const { return vehicle->Self(); }
    float Height() const { return Root().Position().y; }

    /// On the ground, `ahead` along the runway.
    Ref<Entity> Add(const Template& what, float ahead, float aside = 0.f) {
        // The offset is along the world's axes, ahead on x and aside on z, so it matches the
        // vehicle's view only until the vehicle turns.
        return Spawn(what, WithY(Root().Position(), 0.12f) + Vec3{ahead, 0.f, aside}).template Get<Entity>();
    }

    void GetOut() {
        Wait(3.f);
        Press(Key::F);
        // Aboard, the hero is a child of another object; without a parent he is out.
        WaitUntil([&] { return !Hero().Self().Parent(); });
    }

    void ExpectToWalk() {
        Wait(1.f);
        const Vec3 before = Hero().position;
        Hold(Key::S, 1.f);
        EXPECT_GT(Distance(Hero().position, before), 1.5f);
    }

    Ref<Vehicle> vehicle;
};

using InTank = Aboard<TankComponent>;
using InHelicopter = Aboard<HelicopterComponent>;

// A killed entity may already be destroyed, so an empty reference counts as dead.
bool IsDead(Ref<Entity> entity) {
    return !entity || entity->IsDead();
}

// The local pitch with its sign, negative when looking up: an angle of 350 degrees gives -10.
float Pitch(const Object& object) {
    return AngleDifference(0.f, EulerAngles(object.LocalRotation()).x);
}

/// Moves the mouse until the tank's crosshair is on `point`, and lets the turret catch up.
void AimAt(InTank& game, Vec3 point) {
    const Ref<Camera> camera = game.vehicle->cameraTank->GetInChildren<Camera>();
    for (int i = 0; i < 200; ++i) {
        const Vec3 now = EulerAngles(camera->Self().Rotation());
        const Vec3 wanted = EulerAngles(LookRotation(point - camera->Self().Position()));
        // Each frame covers a part of the angle that is left, so the view closes in without
        // knowing the exact mouse sensitivity. The vertical part is negated because pitch grows
        // downwards. The loop has a fixed length, and the late rounds give the turret its time.
        game.MouseBy(Vec2{AngleDifference(now.y, wanted.y), -AngleDifference(now.x, wanted.x)} * 0.4f);
        game.RunFrames();
    }
}

TEST(Armour, NeitherExistsInAMission) {
    OnMission game;
    game.RunFrames(2);
    EXPECT_FALSE(FindComponent<TankComponent>(Search::InactiveToo));
    EXPECT_FALSE(FindComponent<HelicopterComponent>(Search::InactiveToo));
}

TEST(Armour, TheTankCrushesOnlyWhileItMovesAndLetsTheHeroOut) {
    InTank game;
    game.ExpectCleanLayout();
    EXPECT_TRUE(game.Hero().crosshairRec->IsActive());
    // Just behind the tank, which stands still, so contact alone must not kill.
    const Ref<Entity> touched = game.Add(content::mission::Zombie(), -3.3f);
    game.Wait(0.5f);
    EXPECT_FALSE(IsDead(touched));

    const Ref<Entity> inTheWay = game.Add(content::mission::Zombie(), 12.f);
    game.Hold(Key::W, 3.f);
    EXPECT_TRUE(IsDead(inTheWay));
    // The drive of about 33 passes the zombie at 12.
    EXPECT_NEAR(game.Root().Position().x - kRunway.x, 33.f, 4.f);

    game.Hold(Key::D, 1.f);
    EXPECT_NEAR(EulerAngles(game.Root().Rotation()).y, 90.f + 65.f, 8.f);
    EXPECT_LT(AngleBetween(game.Root().Up(), kUp), 2.f);
    game.GetOut();
    game.ExpectToWalk();
}

TEST(Armour, TheTankMountsAKerbAndStopsAtAWall) {
    InTank game;
    const content::city::Layout& layout = content::city::TheLayout();
    const Rect spire = layout.BuildingNamed("Spire").tiers.front().plan;
    // The plan's y is the world's z. The tank starts 22 before the wall and faces it. At the pace
    // of the runway test, 33 in 3 seconds, it would be far beyond the wall after 4 seconds if
    // nothing stopped it.
    game.Root().SetPositionAndRotation({spire.Center().x, 0.1f, spire.min.y - 22.f}, kNoRotation);
    game.Wait(0.5f);
    game.Hold(Key::W, 4.f);
    EXPECT_NEAR(game.Root().Position().z, spire.min.y - 2.9f, 1.f);
    EXPECT_LT(AngleBetween(game.Root().Up(), kUp), 5.f);
}

TEST(Armour, ADragOrbitsTheTanksCameraAndTheGunFollowsWithinItsLimits) {
    InTank game{{.touchControls = true}};
    game.ExpectCleanLayout();
    const Object& pivot = game.vehicle->cameraTank->Child(0);
    const Object& gun = *game.vehicle->gunControl->MainGun;
    // Moves a finger by way, centred on one point of the screen. The frame between touch and move
    // lets the game see the finger land first, and the wait before lifting gives camera and gun
    // time to settle.
    const auto drag = [&](Vec2 way) {
        game.FingerDown(Vec2{760.f, 400.f} - way / 2.f);
        game.RunFrames();
        game.FingerMove(Vec2{760.f, 400.f} + way / 2.f);
        game.Wait(2.5f);
        game.FingerUp();
        game.RunFrames();
    };

    drag({0.f, 300.f});
    EXPECT_NEAR(Pitch(pivot), 0.f, 0.5f);
    const Quat dragged = pivot.Rotation();
    // On a touch screen the mouse must not turn the view.
    game.MouseTo({200.f, 600.f});
    game.Wait(1.f);
    EXPECT_LT(AngleBetween(pivot.Rotation(), dragged), 0.5f) << "the view stays where the finger left it";
    EXPECT_LT(Pitch(gun), -10.f);
    EXPECT_GE(Pitch(gun), -25.01f);
    EXPECT_LT(AngleBetween(Flat(gun.Forward()), Flat(pivot.Forward())), 3.f);

    // The centre is 10 up and 5.5 ahead in the camera's own frame, and the wall is turned to face
    // the view.
    Object& wall =
        CreateObject("Wall", game.Root().Position() + pivot.Rotation() * Vec3{0.f, 10.f, 5.5f}, pivot.Rotation());
    wall.SetLayer(content::layer::kComplexStaticObject).Add<BoxCollider>(Vec3{20.f, 20.f, 0.5f});
    game.Wait(2.f);
    EXPECT_NEAR(Pitch(gun), -25.f, 0.01f) << "the crosshair is high up on a wall just ahead";

    drag({0.f, -500.f});
    EXPECT_NEAR(pivot.Forward().y, -1.f, 0.001f);
    // The view goes straight down, but the gun stops at 10 degrees, its lower limit.
    EXPECT_NEAR(Pitch(gun), 10.f, 0.01f);
}

TEST(Armour, TheTankHitsWhatIsUnderItsCrosshairAndOffersOneRefill) {
    InTank game;
    const Ref<Entity> car = game.Add(content::mission::TargetCar(content::vehicles::Car::Van), 50.f, 10.f);
    AimAt(game, car->Self().Position() + kUp);
    game.Press(Key::MouseLeft);
    game.Wait(1.4f);
    EXPECT_TRUE(IsDead(car));
    EXPECT_TRUE(game.Shows("9/10"));
    // The shot must not push the tank away.
    EXPECT_LT(Distance(game.Root().Position(), kRunway), 1.f);

    // Nine shells are left for ten presses, so the last press finds the gun empty and brings up
    // the offer. The wait leaves time to reload between shots.
    for (int i = 0; i < 10; ++i) {
        game.Press(Key::MouseLeft);
        game.Wait(1.3f);
    }
    EXPECT_TRUE(game.Shows("More shells"));
    EXPECT_EQ(time::Scale(), 0.f);
    game.Tap("No thanks");
    game.Press(Key::MouseLeft);
    game.WaitForText("Not enough bullet");

    // The offer that was turned down can be called up again by hand, and accepting it fills the
    // gun and lets time run on.
    game.Press(Key::R);
    game.Wait(0.3f);
    game.WatchVideo("Watch video");
    game.WaitForText("10/10");
    EXPECT_EQ(time::Scale(), 1.f);
}

TEST(Armour, TheHelicopterLiftsOffFliesAndLands) {
    InHelicopter game;
    game.ExpectCleanLayout();
    const float ground = game.Height();
    game.KeyDown(Key::E);
    // The wait returns the seconds it took: the rotor needs about 2.2 of them before the machine
    // leaves the ground.
    EXPECT_NEAR(game.WaitUntil([&] { return game.Height() > ground + 0.03f; }), 2.2f, 0.3f);
    game.Wait(0.5f);
    game.KeyUp(Key::E);
    game.Wait(4.f);

    game.Hold(Key::W, 5.f);
    EXPECT_GT(game.Root().Position().x - kRunway.x, 40.f);
    EXPECT_GT(game.Height(), 8.f);
    game.Wait(3.f);
    game.Hold(Key::D, 1.2f);
    game.Wait(2.f);
    EXPECT_GT(AngleDifference(90.f, EulerAngles(game.Root().Rotation()).y), 45.f);

    game.Hold(Key::Q, 2.f);
    // Q is already released here, and the descent has to carry on to the ground.
    game.WaitUntil([&] { return game.vehicle->controller->IsOnGround; });
    game.GetOut();
    game.ExpectToWalk();
}

TEST(Armour, AHeroWhoLeavesTheHelicopterInTheAirLandsAndSoDoesIt) {
    InHelicopter game;
    game.Hold(Key::E, 3.f);
    game.Wait(3.f);
    game.GetOut();
    // Getting out takes at least 3 more seconds, during which the machine must keep its height.
    EXPECT_GT(game.Hero().Self().Position().y, 15.f);
    game.Wait(6.f);
    EXPECT_LT(game.Height(), 0.5f);
    EXPECT_LT(AngleBetween(game.Root().Up(), kUp), 2.f);
    game.ExpectToWalk();
}

TEST(Armour, TheHelicopterCannotStayAtAHundredMetres) {
    InHelicopter game;
    game.Hold(Key::E, 12.f);
    // No key is held now, so the machine sinks back from wherever 12 seconds of climbing took it.
    game.Wait(20.f);
    EXPECT_GT(game.Height(), 70.f);
    EXPECT_LT(game.Height(), 95.f);
}

TEST(Armour, TheLaunchersTakeTurnsAndOneMissileKillsThreeZombies) {
    InHelicopter game;
    std::vector<Ref<Entity>> zombies;
    // The zombies stand 1.5 apart, near enough for one hit to reach all three.
    for (const float aside : {0.f, 1.5f, 3.f}) zombies.push_back(game.Add(content::mission::Zombie(), 45.f, aside));
    game.Wait(0.3f);

    std::vector<float> sides;
    for (int i = 0; i < 3; ++i) {
        game.KeyDown(Key::Space);
        game.RunFrames();
        game.KeyUp(Key::Space);
        // Read one frame after the shot, while the missile is still beside its launcher: -1 is
        // left and 1 is right. The earlier missile must be gone by then, or the lookup could find
        // that one.
        sides.push_back(Sign(game.Root().PointToLocal(FindComponent<BulletHelicopter>()->Self().Position()).x));
        game.Wait(3.1f);
        EXPECT_TRUE(std::ranges::all_of(zombies, IsDead));
    }
    EXPECT_EQ(sides, (std::vector{-1.f, 1.f, -1.f}));
    EXPECT_TRUE(game.Shows("17/20"));
}

TEST(IntroRide, DropsTheHeroAtTheLevelAndTheLandingBringsTheFormsBack) {
    OnMission game{
        {{.place = "Park", .briefing = "A test.", .objectives = {{.details = " ", .task = 1}}, .opensWithRide = true}}};
    game.WaitForText("Next stop: Park");
    EXPECT_FALSE(game.CanTap("Jump"));
    EXPECT_GT(game.Hero().Self().Position().y, 20.f);

    // Losing his parent means that the hero has left the helicopter. He is still in the air, so
    // the button for a form stays away until he lands.
    game.WaitUntil([&] { return !game.Hero().Self().Parent(); });
    game.RunFrames();
    EXPECT_FALSE(game.CanTap("Eagle"));
    game.WaitUntil([&] { return game.CanTap("Eagle"); });
    EXPECT_LT(Distance(game.Hero().position, content::city::TheLayout().PlaceNamed("Park").position), 2.f);
    EXPECT_LT(AngleBetween(game.Hero().Self().Up(), kUp), 0.5f);
    game.WaitUntil([] { return !FindComponent<HelicopterSkirr>(); });
}

}  // namespace
