/*
 * Plays the character demo scenes with simulated input and button taps, and checks what the
 * figures do: obey clicks, fight and revive, pass control between players, tumble as ragdolls,
 * reach for orbs and answer spare events. Each case opens its own scene and finds things by
 * component, by object name or by button label, so it depends on what the scene contains. Speeds
 * are measured from two positions with a wait between them, which makes the length of those waits
 * part of the check.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/projector.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/mission/hero/partical_controller.h"
#include "game/mission/hero/weapon_script.h"
#include "game/npc_weapons/demos/zombie_demo.h"
#include "game/npc_weapons/extras/enemy_ai.h"
#include "game/npc_weapons/extras/extras.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"
#include "support/demo.h"

namespace {

using namespace engine;
using namespace KavoGame::Character;
using namespace Extras;
using CharacterController::Human;
using KavoGame::Enemy::RagdollState;

TEST(ClickToMove, ARightClickSendsTheHumanoidRoundTheCratesAndMarksTheSpot) {
    DemoScene game{"DemoStrategy"};
    const Vec3 goal{8.f, 0.f, 8.f};
    game.MouseTo(game.PixelOf(goal));
    game.Press(Key::MouseRight);
    game.Wait(0.2f);
    const Projector& mark = *FindComponent<Projector>();
    EXPECT_LT(Distance(Flat(mark.Self().Position()), goal), 0.1f);
    // The projector's field of view is still below FovMax 0.2 s after the click and has reached it
    // by the end, so the two checks see the mark opening and then at rest.
    EXPECT_LT(mark.fieldOfView, RTSProjector::Instance->FovMax);

    game.Wait(6.f);
    EXPECT_LT(Distance(game.Figure().Position(), goal), 1.f);
    EXPECT_LT(Length(game.ThePlayer().rigidbody->Velocity()), 0.05f);
    EXPECT_EQ(mark.fieldOfView, RTSProjector::Instance->FovMax);
}

TEST(ClickToMove, AClickOnAnEnemyShootsItDownFromNearby) {
    DemoScene game{"DemoStrategy"};
    const Zombie& zombie = *FindComponent<Zombie>();
    game.MouseTo(game.PixelOf(zombie.Self().Position()));
    game.Press(Key::MouseRight);
    // Stops at the first wound, so that the next line measures the distance from which the shot
    // was fired.
    game.WaitUntil([&] { return zombie.Health.Current < zombie.Health.Max; });
    EXPECT_LT(Distance(game.Figure().Position(), zombie.Self().Position()), 5.f);
    game.WaitUntil([&] { return zombie.IsDead(); });
}

TEST(ClickToMove, RBringsADeadHumanoidBackUnderTheSameOrders) {
    DemoScene game{"DemoStrategy"};
    game.ThePlayer().Die();
    game.Wait(1.5f);
    EXPECT_EQ(game.Manager().GetCameraMode()->Type(), Modes::Type::Dead);
    game.Press(Key::R);
    game.Hold(Key::W, 0.4f);
    game.Wait(1.2f);
    EXPECT_NEAR(game.Range(), 20.f, 0.5f);
    EXPECT_LT(Length(game.Figure().Position()), 0.2f) << "the keys are for the camera";

    const Vec3 goal{-2.f, 0.f, 4.f};
    game.MouseTo(game.PixelOf(goal));
    game.Press(Key::MouseRight);
    game.WaitUntil([&] { return Distance(game.Figure().Position(), goal) < 1.f; }, 4.f);
}

TEST(SampleEnemies, ChaseWoundAndKillAPlayerWhomAKitHealsAndRRevives) {
    DemoScene game{"DemoCreatures"};
    auto& player = game.ThePlayer();
    const Object& zombie = FindComponent<Zombie>()->Self();
    game.Wait(2.f);
    const Vec3 before = zombie.Position();
    game.Wait(1.f);
    EXPECT_NEAR(Distance(zombie.Position(), before), 1.f, 0.05f);

    game.WaitUntil([&] { return player.LastDamage > 0.f; });
    EXPECT_EQ(player.LastDamage, 10.f);
    game.RunFrames(2);
    EXPECT_LT(HealthBar::Instance->Health(), 100.f);
    EXPECT_GT(BloodScreenSplash::Instance->Self().Get<ui::Image>()->color.a, 0.5f);

    game.Wait(2.f);
    EXPECT_LT(Distance(FindComponent<CaveWorm>()->Self().Position(), player.Self().Position()), 1.5f)
        << "its way runs along a seam of the navigation mesh";
    const float wounded = player.Health.Current;
    // The kit is moved onto the player, so no walk is needed. Health is read just before and three
    // frames later, which leaves little time for a fresh wound to hide the healing.
    FindComponent<MedKit>()->Self().SetPosition(player.Self().Position());
    game.RunFrames(3);
    EXPECT_GT(player.Health.Current, wounded);
    EXPECT_EQ(FindComponents<MedKit>().size(), 1u);

    game.WaitUntil([&] { return player.IsDead(); }, 30.f);
    game.Wait(1.f);
    EXPECT_EQ(game.Manager().GetCameraMode()->Type(), Modes::Type::Dead);
    game.Press(Key::R);
    EXPECT_FALSE(player.IsDead());
    EXPECT_EQ(game.Manager().GetCameraMode()->Type(), Modes::Type::ThirdPerson);
}

TEST(SampleEnemies, RunOnceTheyAreHitAndAreCountedWhenShotDown) {
    DemoScene game{"DemoCreatures"};
    Zombie& zombie = *FindComponent<Zombie>();
    zombie.OnHit(CharacterController::DamageType::Bullet, nullptr, 1.f, kZero, kZero);
    game.Wait(1.f);
    const Vec3 before = zombie.Self().Position();
    game.Wait(0.5f);
    // 2 m in half a second is 4 m a second, four times the pace of the unhurt zombie in the test
    // before.
    EXPECT_NEAR(Distance(zombie.Self().Position(), before), 2.f, 0.1f);

    game.Press(Key::Tab);
    game.KeyDown(Key::MouseLeft);
    bool bled = false;
    for (const Ref<EnemyAI> enemy : FindComponents<EnemyAI>()) {
        game.WaitUntil([&] {
            // Each poll moves the mouse by a tenth of the remaining offset, so a target 200 pixels
            // from the middle gives a step of 20. The aim closes in gradually and keeps up with an
            // enemy that moves.
            game.MouseBy((game.PixelOf(enemy->Self().Position() + kUp) - DemoScene::kMiddle) * 0.1f);
            // Gathered over the polls, since an effect seen once may be inactive again by the end.
            for (const Ref<BloodSFX> blood : FindComponents<BloodSFX>()) bled |= blood->Self().IsActive();
            return enemy->IsDead();
        });
    }
    EXPECT_TRUE(bled) << "a creature bleeds";
    game.RunFrames();
    EXPECT_EQ(Demo::ZombieHUD::Instance->Text, "1\n\n1");
}

TEST(SampleEnemies, TheTrapSpringsOnceAndOnlyTenCorpsesStay) {
    DemoScene game{"DemoCreatures"};
    game.Tap("Zombie");
    game.Tap("Worm");
    Object& trap = *FindObject("Trap");
    // The trap goes to the origin, 10 m away and back, with three frames at each place. Had the
    // return set it off again, the count below would be higher.
    for (const Vec3& place : {kZero, kRight * 10.f, kZero}) {
        trap.SetPosition(place);
        game.RunFrames(3);
    }
    EXPECT_EQ(FindComponents<EnemyAI>().size(), 24u);

    for (const Ref<EnemyAI> enemy : FindComponents<EnemyAI>()) enemy->Die();
    // Nothing is gone 4.9 s after the deaths, and 0.2 s later 10 are left: corpses over the limit,
    // here 14 of 24, are removed after about 5 s.
    game.Wait(4.9f);
    EXPECT_EQ(FindComponents<EnemyAI>().size(), 24u);
    game.Wait(0.2f);
    EXPECT_EQ(FindComponents<EnemyAI>().size(), 10u);
}

TEST(DemoPlayers, OnlyTheChosenOneMovesAndOnlyTheSecondIsHurtByAFall) {
    constexpr Vec2 kPanel{390.f, 310.f};
    DemoScene game{"DemoMultiplayer"};
    // The order of this list matters: the first player is the one the keys move at the start, the
    // second stands on the tower.
    const auto players = FindComponents<DemoScene::Player>();
    const Vec3 towerTop = players[1]->Self().Position();
    game.Hold(Key::W, 0.5f);
    EXPECT_GT(players[0]->Self().Position().z, 1.f);
    EXPECT_LT(Distance(players[1]->Self().Position(), towerTop), 0.05f);
    players[0]->Self().Move(kUp * 8.f);
    game.Wait(2.5f);
    EXPECT_EQ(players[0]->LastDamage, 0.f);

    // These two rows hand control to the second player, who then walks off the tower and is hurt
    // while the first must keep still.
    game.ClickRow(kPanel, 0);
    game.ClickRow(kPanel, 3);
    const Vec3 waiting = players[0]->Self().Position();
    game.Hold(Key::W, 3.f);
    EXPECT_LT(game.Figure().Position().y, 1.f);
    EXPECT_GT(players[1]->LastDamage, 9.f);
    EXPECT_LT(Distance(players[0]->Self().Position(), waiting), 0.05f);
}

TEST(DemoPlayers, ANewOneTakesOverWhereTheLastWasDespawned) {
    DemoScene game{"DemoSpawning"};
    game.Hold(Key::W, 0.6f);
    game.Wait(0.5f);
    const Vec3 place = game.Figure().Position();
    // The second tap finds nobody left to remove and must change nothing.
    for (const char* button : {"Despawn", "Despawn"}) game.Tap(button);
    game.Wait(0.5f);
    EXPECT_FALSE(FindComponent<DemoScene::Player>());

    game.Tap("Spawn");
    EXPECT_EQ(FindComponents<DemoScene::Player>().size(), 1u);
    EXPECT_LT(Distance(game.Figure().Position(), place), 0.1f);
    game.Hold(Key::W, 0.6f);
    EXPECT_GT(game.Figure().Position().z, place.z + 1.f);
}

TEST(DemoPlayers, OneOutOfBreathIsRefusedAJumpAndStillObeysTheKeys) {
    DemoScene game{"DemoSpawning"};
    const DemoScene::Player& player = game.ThePlayer();
    const auto& stamina = player.stats.stamina;
    // A sprint holds off the refill, and each jump on the way costs its share. The runner is sent back now and then
    // to stay in the yard.
    const Vec3 start = game.Figure().Position();
    game.KeyDown(Key::LeftShift);
    game.KeyDown(Key::W);
    // At about 2 s a pass, the cap of 60 ends the loop after some two minutes if stamina never
    // falls below the price of a jump.
    for (int jumps = 0; stamina.Current >= player.StaminaPerJump; ++jumps) {
        ASSERT_LT(jumps, 60) << "each jump costs stamina";
        game.Press(Key::Space);
        game.Wait(2.f);
        game.Figure().SetPosition(start);
    }

    const Vec3 tired = game.Figure().Position();
    float highest = tired.y;
    game.KeyDown(Key::Space);
    // The height is taken on each of the 25 frames, because a jump could rise and land again
    // between two readings farther apart.
    for (int frame = 0; frame < 25; ++frame) {
        game.RunFrames(1);
        highest = std::max(highest, game.Figure().Position().y);
    }
    EXPECT_LT(highest, tired.y + 0.05f) << "too tired to jump";
    EXPECT_GT(Distance(game.Figure().Position(), tired), 1.f) << "runs on";

    // Still asking for the jump, the player lets go of the run, and stops.
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    game.Wait(1.f);
    const Vec3 stopped = game.Figure().Position();
    game.Wait(0.5f);
    EXPECT_LT(Distance(game.Figure().Position(), stopped), 0.1f);
}

TEST(DemoRagdoll, ComesToRestAndGetsUpFromItsBackAndFromItsChest) {
    DemoScene game{"DemoRagdoll"};
    Human& man = *FindObject("StuntMan")->Get<Human>();
    // The sign lets one check serve both falls. On the back the hips' forward axis points up, with
    // y near 1; on the chest it points down, with y near -1; the product is positive either way.
    for (const auto& [button, bellyUp] : {std::pair{"Onto his back", 1.f}, {"Onto his chest", -1.f}}) {
        SCOPED_TRACE(button);
        game.Tap(button);
        const Object& hips = *man.GetRagdollHips();
        const Object& head = *man.GetCurrentRagdoll()->FindInTree("head");
        const auto wakeUper = FindComponent<KavoGame::Enemy::RagdollWakeUper>();
        game.WaitUntil([&] { return wakeUper->CurrentState == RagdollState::BlendToAnim; }, 6.f);
        EXPECT_GT(hips.Forward().y * bellyUp, 0.5f);
        EXPECT_LT(head.Position().y, 0.35f);

        // Follows the ragdoll's head until the man himself is active again. It may move less than
        // 0.12 m between polls, and the last value kept is where the animated head has to take
        // over, within 0.15 m.
        Vec3 lastHead = head.Position();
        game.WaitUntil([&] {
            if (man.Self().IsActive()) return true;
            EXPECT_LT(Distance(std::exchange(lastHead, head.Position()), head.Position()), 0.12f) << "a jerk";
            return false;
        });
        game.RunFrames();
        EXPECT_LT(Distance(man.Self().FindInTree("head")->Position(), lastHead), 0.15f);
        EXPECT_GT(lastHead.y, 1.5f);
        game.Wait(0.5f);
    }
}

TEST(DemoRagdoll, OneThatFallsIntoTheTankDrownsAndFloats) {
    DemoScene game{"DemoRagdoll"};
    Human& man = *FindObject("StuntMan")->Get<Human>();
    const Object& water = *FindObject("Tank")->FindChild("Water");
    const Bounds tank = water.Get<Collider>()->WorldBounds();
    game.Tap("Into the tank");
    const Ref<Object> hips = man.GetRagdollHips();
    game.WaitUntil([&] { return man.Dead; }, 3.f);
    EXPECT_TRUE(hips->Get<KavoGame::Enemy::RagdollDrowning>());
    game.Wait(1.f);
    // It bobs in the water, and drifts no faster than the water lets it.
    constexpr float kStep = 0.25f;  // seconds
    Vec3 last = hips->Position();
    for (float waited = 0.f; waited < 4.f; waited += kStep) {
        game.Wait(kStep);
        const Vec3 at = hips->Position();
        EXPECT_TRUE(tank.Contains(at)) << "under the surface";
        EXPECT_GT(at.y, tank.min.y + 0.5f) << "held off the bottom";
        // Allows 0.5 m/s over a step: 0.5 * 0.25 + 0.05 = 0.175 m, height left out. The exchange
        // returns the earlier position and stores the new one for the next step.
        EXPECT_LT(Length(Flat(at - std::exchange(last, at))), 0.5f * kStep + 0.05f);
    }
    EXPECT_FALSE(man.Self().IsActive());

    game.Tap("Onto his back");
    game.Wait(1.f);
    EXPECT_FALSE(man.Self().IsActive()) << "a drowned man does no more stunts";
}

TEST(DemoPosing, HandsFootAndGazeFollowTheirOrbs) {
    DemoScene game{"DemoPosing"};
    Object& guard = *FindObject("Guard");
    // The vector from a bone of the guard to an orb, near zero when the bone has reached it.
    const auto wayTo = [&](const char* orb, const char* bone) {
        return FindObject(orb)->Position() - guard.FindInTree(bone)->Position();
    };
    for (int moment = 0; moment < 3; ++moment) {
        game.Wait(1.1f);
        EXPECT_LT(Length(wayTo("Grip", "leftHand")), 0.05f);
        EXPECT_LT(Length(wayTo("Step", "rightFoot")), 0.05f);
        // From the forearm bone and from the hand the mark lies in the same direction only if the
        // forearm points straight at it.
        EXPECT_LT(AngleBetween(wayTo("Mark", "rightForearm"), wayTo("Mark", "rightHand")), 3.f);
        EXPECT_LT(AngleBetween(wayTo("Sight", "head"), guard.FindInTree("head")->Forward()), 15.f);
    }
}

TEST(DemoSpares, EachSpellShowsAnAxeSticksInTheGateAndTheLoaderLeaves) {
    DemoScene game{"DemoSpares"};
    game.Tap("Throw");
    const auto& mage = *FindComponent<game::ParticalController>();
    for (const auto& [key, effect] : {std::pair{Key::A, mage.ElectricEffectMain},
                                      {Key::S, mage.WaterMainEffect},
                                      {Key::D, mage.BlackMagicMainEffect}}) {
        // The effect must still show after a second of holding the key and be gone 1.6 s later.
        // The three passes also give the axe 7.8 s before its place is checked.
        game.Hold(key, 1.f);
        EXPECT_TRUE(effect->IsActive());
        game.Wait(1.6f);
        EXPECT_FALSE(effect->IsActive());
    }
    EXPECT_NEAR(FindComponent<game::WeaponScript>()->Self().Position().z, 15.3f, 0.3f);

    game.Tap("Menu in 2 s");
    // The delay on the button is 2 s, so the limit leaves one second to spare.
    game.WaitUntil([] { return scenes::CurrentName() == "MainMenu"; }, 3.f);
}

TEST(DemoSpares, TheHeroAnswersItsUnusedEvents) {
    DemoScene game{"DemoHeroSpares"};
    Object& hero = game.Figure();
    const Animator& animator = *hero.Get<Animator>();
    // Judges the pose by the bones: the hips are less than 0.2 m above the left shin when seated,
    // and higher when standing.
    const auto isSeated = [&] {
        return animator.Bone("hips")->Position().y < animator.Bone("leftShin")->Position().y + 0.2f;
    };
    game.Tap("Rescue");
    EXPECT_TRUE(hero.FindInTree("Child")->IsActive());
    game.Tap("Sit");
    game.Wait(3.f);
    EXPECT_TRUE(isSeated());
    game.Tap("Stand");
    game.WaitUntil([&] { return !isSeated(); }, 3.f);
    game.Tap("Vanish");
    EXPECT_FALSE(hero.IsActive());
    // The hero has to come back without another tap.
    game.WaitUntil([&] { return hero.IsActive(); }, 1.1f);

    for (const char* button : {"Cast", "Coin", "Fill", "Picture"}) game.Tap(button);
    game.Wait(1.f);
    EXPECT_TRUE(game.ShowsPart("Ground, "));
}

}  // namespace
