/*
 * Plays a game on foot through a plain death, a police bullet, a drowning and a second death
 * during the first. Afterwards it checks where the player wakes, what money and weapons are left,
 * and in several cases that running works again. The shared fixture arms the player first, and its
 * wait for the controls has to come before a check that the player can run. The falls at the end
 * need no fixture: each case builds a fresh game and compares the health lost with the landing
 * speed.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player_die_manager.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/shop/player_store_profile.h"
#include "support/on_foot.h"

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using content::city::TheLayout;
using KavoGame::Character::Stats::StatsProfile;
using KavoGame::Shop::PlayerStoreProfile;

namespace {

class Death : public testing::Test {
protected:
    // The members are built before this body runs, so the game already exists. The rifle is
    // granted before X is pressed; two tests assert a gun in hand before they go on.
    Death() {
        PlayerStoreProfile::Instance().ChangeWeaponStatus("Ak74", true);
        game.Press(Key::X);
        game.RunFrames(2);
    }

    bool OwnsRifle() const { return PlayerStoreProfile::Instance().GetWeaponAvaible("Ak74"); }
    float DistanceTo(std::string_view place) {
        return Distance(game.Position(), TheLayout().PlaceNamed(place).position);
    }
    void WaitForTheControls() {
        game.WaitUntil([&] { return !player.Dead && game.CanTap("Jump"); });
    }
    void ExpectCanRun() {
        const Vec3 from = game.Position();
        game.Hold(Key::W, 0.6f);
        EXPECT_GT(Distance(from, game.Position()), 1.f);
    }

    void SetUp() override { game.DoWithoutHelp(); }

    // Must stay declared ahead of player, which is bound through it.
    OnFoot game;
    Player& player = game.Player();
    const PlayerDieManager::UILinks& screen = PlayerDieManager::Instance().Links;
};

TEST_F(Death, TheHospitalTakesItsFeeBehindABlackScreenAndThePoliceForget) {
    player.ChangeMoney(800);
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, -12.f);
    player.Die();
    game.Wait(0.5f);
    EXPECT_EQ(player.animController->MainAnimator->Current().name, Symbol{"Death"});

    game.WaitForText("L");
    EXPECT_GE(screen.BlackScreen->color.a, 1.f);
    // The wait returns the seconds it took. From L to LIGHTS five more letters appear at 0.2 s
    // each, about 1 s in all.
    EXPECT_NEAR(game.WaitForText("LIGHTS"), 5 * 0.2f, 0.11f);
    WaitForTheControls();

    EXPECT_LT(DistanceTo("Hospital"), 0.3f);
    EXPECT_TRUE(game.Shows("300"));
    // Of the 800 the hospital has taken 500.
    EXPECT_EQ(StatsProfile::Money(), 300);
    EXPECT_EQ(player.Health.Current, 100.f);
    EXPECT_EQ(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), 0.f);
    EXPECT_TRUE(OwnsRifle());
    ExpectCanRun();
}

TEST_F(Death, ThePoliceTakeWhatMoneyThereIsAndTheWeaponInHand) {
    ASSERT_TRUE(player.CurrentGun());
    player.ChangeMoney(300);
    // The attacker belongs to the police, and a hit of 100 uses up a full health at once.
    player.OnHit(DamageType::Bullet, OnFoot::AddTarget(game.Position() + kRight * 9.f, Faction::Police), 100.f, kZero,
                 kZero);
    WaitForTheControls();
    EXPECT_LT(DistanceTo("Police Station"), 0.3f);
    EXPECT_EQ(StatsProfile::Money(), 0);
    EXPECT_FALSE(OwnsRifle());
    EXPECT_FALSE(player.CurrentGun());
}

TEST_F(Death, ASwimmerPutsTheRifleAwayDrownsWhenSpentAndIsFishedOutForFree) {
    ASSERT_TRUE(player.CurrentGun());
    player.ChangeMoney(800);
    game.Teleport({0.f, 0.f, -450.f});
    game.WaitUntil([&] { return player.IsOnWater; });
    game.Wait(3.f);
    EXPECT_EQ(player.weaponController->CurrentWeapon()->Self().Name(), "Fist");
    EXPECT_EQ(player.Health.Current, 100.f);

    player.stats.stamina.Set(0.f);
    // Kept before the death, because waking moves the player and the nearest port is judged from
    // the place of the swim. With stamina at zero, the 100 of health lasts about 10 s.
    const Vec3 swimmer = game.Position();
    EXPECT_NEAR(game.WaitUntil([&] { return player.Dead; }, 20.f), 10.f, 0.3f);
    WaitForTheControls();
    const auto distance = [&](const content::city::Place& port) { return Distance(port.position, swimmer); };
    EXPECT_LT(DistanceTo(std::ranges::min(TheLayout().ports, {}, distance).name), 0.3f);
    EXPECT_EQ(StatsProfile::Money(), 800);
    EXPECT_FALSE(player.IsOnWater);
    ExpectCanRun();
}

TEST_F(Death, ASecondOneBehindTheBlackScreenIsNotForGood) {
    player.Die();
    game.WaitForText("L");
    player.Die();
    game.WaitUntil([&] { return !player.Dead; }, 15.f);
    WaitForTheControls();
    ExpectCanRun();
}

TEST(Falling, ALandingAboveNineMetresASecondCostsItsSpeedUnlessItIsAHeros) {
    struct Case {
        bool isHero;
        float speed;
        float damage;
    };
    for (const Case& fall : {Case{false, 8.5f, 0.f}, Case{false, 9.5f, 9.5f}, Case{true, 9.5f, 0.f}}) {
        OnFoot game{OnFoot::Yard(
            [&] { FindComponent<AnimationController>(Search::InactiveToo)->useSuperheroLandings = fall.isHero; })};
        game.Teleport(kUp * 4.f);
        // The velocity is set again on each poll until the ground is met, so gravity cannot add up
        // over the drop and the landing speed stays near the one in the case.
        game.WaitUntil([&] {
            if (game.Player().animController->OnGround) return true;
            game.Player().rigidbody->SetVelocity(kDown * fall.speed);
            return false;
        });
        game.Wait(0.5f);
        EXPECT_NEAR(100.f - game.Player().Health.Current, fall.damage, 0.01f) << fall.speed;
    }
}

}  // namespace
