#include "game/character/player/super_kick.h"

#include <gtest/gtest.h>

#include "content/layers.h"
#include "engine/physics/physics.h"
#include "support/street.h"

namespace {

using namespace engine;
using KavoGame::Character::SuperKick;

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
    EXPECT_NEAR(game.WaitUntil([&] { return crate.Velocity().z > 10.f; }), 0.5f, 0.05f);

    AddCrate(game.Position() + kForward * 1.2f);
    stamina.Setup();
    EXPECT_NEAR(game.WaitUntil(isOffered), 2.5f, 0.1f);
    stamina.Set(49.f);
    game.RunFrames(2);
    EXPECT_FALSE(isOffered());
}

TEST(SuperKicking, APersonTakesAHundredAndTheKickEnds) {
    Street game;
    const Street::DummyNPC& soldier = game.AddPedestrian(Street::Person::Soldier, kForward * 1.2f);
    game.Wait(0.3f);
    game.Press(Key::V);
    game.Wait(0.6f);
    EXPECT_EQ(game.HarmTo(*game.MindOf(soldier).Human), 100.f);
    EXPECT_FALSE(*SuperKick::isInKickState);
}

}  // namespace
