/*
 * Plays the kick on the V key against a crate, a person, an occupied vehicle and the city's props,
 * and checks what becomes of each. Every test builds its own game, brings player and target within
 * about two metres of each other, presses the key and lets game time run. The shared flag
 * SuperKick::isInKickState shows when a kick has begun or ended, while stamina, velocity, harm and
 * position show its effect.
 */
#include "game/character/player/super_kick.h"

#include <set>

#include <gtest/gtest.h>

#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "support/driving.h"

namespace {

using namespace engine;
using KavoGame::Character::SuperKick;

// The centre is raised by 0.4, half of the box's 0.8, so `place` is the point on the ground
// beneath it.
Body& AddCrate(Vec3 place) {
    Object& crate = CreateObject("Crate", place + kUp * 0.4f).SetLayer(content::layer::kSmallDynamic);
    crate.Add<BoxCollider>(Vec3{0.8f});
    return crate.Add<Body>(30.f);
}

TEST(SuperKicking, ACrateFliesHalfASecondLaterAndTheButtonRests) {
    Street game;
    auto& stamina = game.Player().stats.stamina;
    const auto isOffered = [&] { return game.CanTap("SuperKick"); };
    game.Wait(0.5f);
    EXPECT_FALSE(isOffered()) << "the ground is no target";

    const Body& crate = AddCrate(kForward * 1.2f);
    game.WaitUntil(isOffered, 0.2f);
    const float before = stamina.Current;
    game.KeyDown(Key::V);
    game.WaitUntil([] { return *SuperKick::isInKickState; }, 0.1f);
    game.KeyUp(Key::V);
    EXPECT_EQ(stamina.Current, before - 50.f);
    // The wait begins once the kick has, so its result is the delay before the blow: 0.45 to 0.55
    // s.
    EXPECT_NEAR(game.WaitUntil([&] { return crate.Velocity().z > 10.f; }), 0.5f, 0.05f);

    // A new target and fresh stamina leave only the rest between kicks to hold the button back. It
    // is timed from the blow, so 2.5 s here is about 3 s from the start of the kick.
    AddCrate(game.Position() + kForward * 1.2f);
    stamina.Setup();
    EXPECT_NEAR(game.WaitUntil(isOffered), 2.5f, 0.1f);
    // One short of the 50 that a kick costs.
    stamina.Set(49.f);
    game.RunFrames(2);
    EXPECT_FALSE(isOffered());
}

TEST(SuperKicking, APersonTakesAHundredAndTheKickEnds) {
    Street game;
    const Street::DummyNPC& soldier = game.AddPedestrian(Street::Person::Soldier, kForward * 1.2f);
    game.Wait(0.3f);
    game.Press(Key::V);
    // Outlasts the half second before the blow, so the harm is done and the flag is down again.
    game.Wait(0.6f);
    EXPECT_EQ(game.HarmTo(*game.MindOf(soldier).Human), 100.f);
    EXPECT_FALSE(*SuperKick::isInKickState);
}

TEST(SuperKicking, LeavesNothingThatKeepsThePlayerOutOfACar) {
    Driving game;
    game.AddPedestrian(Street::Person::Clerk, kForward * 1.2f);
    game.Wait(0.3f);
    const float stamina = game.Player().stats.stamina.Current;
    game.Press(Key::V);
    game.Wait(1.f);
    // Proves that there was a kick, without which the car would show nothing. The margin is 40 and
    // not 50 because stamina refills meanwhile.
    EXPECT_LT(game.Player().stats.stamina.Current, stamina - 40.f) << "the kick";
    game.Take(game.ParkSaloon({-3.f, 0.f, 3.f}));
    EXPECT_TRUE(Driving::Hub().inVehicle);
}

TEST(SuperKicking, LaunchesAVehicleAndThrowsARiderOff) {
    namespace templates = content::templates;
    // The multiplier also tells the two cases apart below: 2 is the car, whose driver stays in,
    // and 1.5 the motorcycle, whose rider comes off.
    for (const auto& [kind, multiplier] :
         {std::pair{templates::DrivableCar(content::vehicles::Car::Saloon), 2.f}, {templates::Motorcycle(), 1.5f}}) {
        Driving game;
        Driving::DrivableVehicle& vehicle = game.Park(kind, kForward * (multiplier == 2.f ? 2.f : 1.4f), 90.f);
        const auto& driver = game.Seat(Street::Person::Clerk, vehicle);
        game.Wait(1.f);
        game.Press(Key::V);
        game.WaitUntil([] { return !*SuperKick::isInKickState; }, 1.f);
        game.RunFrames(2);
        // With a step of 0.02 s, for example, this expects 28 for the car and 21 for the
        // motorcycle.
        EXPECT_NEAR(vehicle.MainRigidbody().Velocity().z, 700.f * multiplier * time::Step(), 3.f) << kind.Name();
        EXPECT_EQ(driver.Self().IsInside(vehicle.Self()), multiplier == 2.f) << kind.Name();
        game.Wait(5.f);
    }
}

TEST(SuperKicking, EveryKindOfPropInTheCityComesLoose) {
    OnFoot game;
    game.DoWithoutTraffic();
    game.DoWithoutHelp();
    std::set<std::string> kicked;
    for (const auto& each : FindComponents<KavoGame::GlobalComponent::PseudoDynamicObject>(Search::InactiveToo)) {
        const Object& prop = each->Self();
        // Props that share a name are kicked once, by the first one found.
        if (!kicked.insert(prop.Name()).second) continue;
        const Vec3 place = prop.Position();
        // In front of the prop and turned to face it.
        game.Teleport(place + prop.Forward() * 1.5f, EulerAngles(prop.Rotation()).y + 180.f);
        game.Player().stats.stamina.Setup();
        // With the second after the previous kick this makes 4 s, longer than the rest between
        // kicks.
        game.Wait(3.f);
        game.Press(Key::V);
        game.Wait(1.f);
        EXPECT_GT(Distance(prop.Position(), place), 0.25f) << prop.Name();  // some stand against a wall
    }
    // Keeps the test from passing when the search finds few props or none.
    EXPECT_GE(kicked.size(), 10u);
}

}  // namespace
