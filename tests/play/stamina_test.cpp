/*
 * Checks how stamina is spent by sprinting and jumping and how it comes back at rest, by holding
 * keys and comparing the value before and after.
 */
#include <gtest/gtest.h>

#include "support/on_foot.h"

using namespace engine;
using namespace KavoGame::Character;
using Stance = CharacterController::Player::MoveState;

namespace {

class Stamina : public testing::Test {
protected:
    float Left() { return stamina.Current; }

    OnFoot game{OnFoot::Yard()};
    // Bound through the game, which must therefore be declared first.
    Stats::CharacterStat& stamina = game.Player().stats.stamina;
};

TEST_F(Stamina, ASprintSpendsItRunsForwardAndWalkingDropsIt) {
    game.KeyDown(Key::LeftShift);
    game.Wait(1.f);
    // Measured after a second of sprinting, so that the start does not count. At 0.4 a second,
    // five seconds cost 2.
    const float before = Left();
    const Vec3 from = game.Position();
    game.Wait(5.f);
    EXPECT_EQ(game.Player().Stance(), Stance::Sprint);
    EXPECT_NEAR(before - Left(), 5.f * 0.4f, 0.02f);
    EXPECT_GT(game.Position().z - from.z, 5.f * 6.f);

    game.KeyDown(Key::CapsLock);
    game.Wait(0.2f);
    EXPECT_EQ(game.Player().Stance(), Stance::Default);
}

TEST_F(Stamina, ItRefillsAtRestAfterAPauseAndTakesAMinuteFromEmpty) {
    game.Hold(Key::LeftShift, 2.f);
    game.RunFrames(2);
    stamina.Set(0.f);
    EXPECT_NEAR(game.WaitUntil([&] { return Left() > 0.f; }), 1.5f, 0.08f);
    EXPECT_NEAR(game.WaitUntil([&] { return Left() >= stamina.Max; }, 70.f), 60.f, 0.1f);

    stamina.Set(50.f);
    game.Hold(Key::W, 0.2f);
    // Read only once the player is running. Three seconds of refilling would add about 5, so an
    // unchanged value shows that running holds it back.
    const float onceRunning = Left();
    game.Hold(Key::W, 3.f);
    EXPECT_NEAR(Left(), onceRunning, 0.05f);
}

TEST_F(Stamina, AJumpCostsFiveAndIsRefusedWithLess) {
    game.Wait(0.5f);
    game.Press(Key::Space);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(Left(), 95.f);
    EXPECT_GT(game.Position().y, 1.f);

    // Time to land, so that the refusal is due to the 4 points left and not to being in the air.
    game.Wait(4.f);
    stamina.Set(4.f);
    game.Press(Key::Space);
    game.Wait(0.3f);
    EXPECT_LT(game.Position().y, 0.1f);
}

}  // namespace
