/*
 * Plays fights with an `Armed` game and judges them by what a player could see or feel: ammunition
 * text, crosshair colour, harm done, effects in the scene. Each test builds a game of its own,
 * puts a weapon in the player's hand, sets up targets and works keys, mouse or a finger.
 * `AimAtDummy` levels the view and places a target in the sights, and `FireOnce` then looses a
 * single shot, so the two are called in that order. The tests over whole groups of weapons take
 * their lists from `KindsUsedAs` and start a new game for each weapon, so ammunition and harm
 * never carry over.
 */
#include <gtest/gtest.h>

#include "content/layers.h"
#include "content/sound/sounds.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/npc_weapons/extras/extras.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "support/armed.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::Weapon;
using Name = Armed::Name;

/// Holds the trigger until one shot has left, and answers how many seconds that took.
float FireOnce(Armed& game) {
    // The count is read before the press, so the wait ends with the first round that leaves,
    // whatever the magazine held. The key comes up right after, which keeps an automatic weapon
    // from firing on.
    const int before = game.Gun().AmmoCount();
    game.KeyDown(Key::MouseLeft);
    const float seconds = game.WaitUntil([&] { return game.Gun().AmmoCount() < before; }, 3.f);
    game.KeyUp(Key::MouseLeft);
    return seconds;
}

/// Looks level, puts a dummy under the crosshair, and gives that half a second to find it.
HitEntity& AimAtDummy(Armed& game, float metres, Faction faction = Faction::Gang) {
    // The view has to be level before `InSights` is asked for a place, as that place depends on
    // where the camera looks. A forward y of -0.06 is about 3.4 degrees below the horizon.
    game.WaitUntil([&] {
        game.MouseBy({0.f, 4.f});
        return Camera::Main()->Self().Forward().y > -0.06f;
    });
    HitEntity& dummy = game.AddDummy(game.InSights(metres), faction);
    game.Wait(0.5f);
    return dummy;
}

/// The weapons of one use, `Melee` (with the fists) or `Firearm`, in the order of the arsenal.
template <class Use>
std::vector<content::weapons::WeaponKind> KindsUsedAs() {
    // The kinds are copied into a new vector, which a range-for over the call keeps alive until
    // its loop ends.
    std::vector<content::weapons::WeaponKind> kinds;
    std::ranges::copy_if(content::weapons::Arsenal(), std::back_inserter(kinds),
                         [](const auto& kind) { return std::holds_alternative<Use>(kind.use); });
    return kinds;
}

// Green is checked as well as red, because white has full red too and would pass the first half
// alone.
bool CrosshairIsRed() {
    const Color color = TargetManager::Instance()->CrosshairImage->color;
    return color.r > 0.9f && color.g < 0.1f;
}

TEST(Fighting, ARifleLocksOnStrafesHurtsEmptiesAndReloads) {
    Armed game;
    // Two units of ammunition show as "30 / 30": the loaded magazine and an equal reserve.
    // Emptying the gun gives "0 / 30", and the reload moves the reserve over to give "30 / 0".
    game.Buy(Name::Ak74, 2);
    game.Press(Key::X);
    game.WaitForText("30 / 30");
    EXPECT_FALSE(CrosshairIsRed()) << "the player is no target";

    const HitEntity& dummy = AimAtDummy(game, 10.f);
    EXPECT_TRUE(CrosshairIsRed());
    game.KeyDown(Key::MouseLeft);
    game.WaitForText("0 / 30");
    EXPECT_TRUE(game.Player().Self().Get<Animator>()->Bool("Strafe"));
    // Of the 30 bullets, 25 must land, which leaves five for the spread.
    EXPECT_GE(game.HarmTo(dummy), 25 * game.Gun().Damage);
    EXPECT_EQ(dummy.LastHitOwner, Ref<HitEntity>{game.Player()});

    // The clock for the reload starts here, at the moment it begins, so that the next wait can be
    // compared with `RechargeDelay`.
    game.WaitUntil([&] { return game.Gun().IsRecharging; }, 0.5f);
    game.KeyUp(Key::MouseLeft);
    EXPECT_NEAR(game.WaitForText("30 / 0"), game.Gun().RechargeDelay, 0.1f);
}

TEST(Fighting, TheShortestClickFiresOneShot) {
    Armed game{Armed::Yard()};
    game.Wield(Name::Glock);
    // Down and up at once, then a second of quiet. From 12 rounds, a lost click would still show
    // 12 and a repeated one 10.
    game.Press(Key::MouseLeft);
    game.Wait(1.f);
    EXPECT_TRUE(game.Shows("11 / 0"));
}

TEST(Fighting, OneThumbAimsAndFires) {
    Armed game{{.touchControls = true}};
    game.Buy(Name::Glock);
    game.Tap("NextWeapon");
    game.WaitForText("12 / 0");

    game.FingerDown(game.Locate("Aim"));
    game.Wait(1.f);
    // The dummy is placed after a second of aiming, so that it stands where the aimed view now
    // looks. No other finger touches the screen, so the harm comes from the one that aims.
    const HitEntity& dummy = game.AddDummy(game.InSights(8.f));
    game.WaitUntil([&] { return game.HarmTo(dummy) > 0.f; }, 1.f);
    game.FingerUp();
    // A tenth of a second lets a shot already under way be counted, after which the number must
    // hold still for a full second.
    game.Wait(0.1f);
    const int left = game.Gun().AmmoCount();
    game.Wait(1.f);
    EXPECT_EQ(game.Gun().AmmoCount(), left);
}

TEST(Fighting, EveryGunPointsAtTheCrosshairAndHurtsWhatIsUnderIt) {
    for (const auto& kind : KindsUsedAs<content::weapons::Firearm>()) {
        SCOPED_TRACE(kind.title);
        Armed game{Armed::Yard()};
        game.Wield(kind.name);
        game.Gun().ScatterLevel = 0.f;  // the spread is a draw that can miss at this range: this is about the aim
        const HitEntity& dummy = AimAtDummy(game, 9.f);
        FireOnce(game);
        const Object& muzzle = *game.Gun().Muzzle;
        // The target point is 1.25 m above the dummy's position, on its body. At 9 m, 7 degrees
        // allow an error of about 1.1 m.
        EXPECT_LT(AngleBetween(muzzle.Forward(), dummy.Self().Position() + kUp * 1.25f - muzzle.Position()), 7.f);
        EXPECT_LT(Distance(game.Gun().Self().Position(), game.Player().Self().FindInTree("rightHand")->Position()),
                  0.1f);
        // A projectile that has to fly gets a second to arrive before harm is read.
        game.Wait(1.f);
        EXPECT_GT(game.HarmTo(dummy), 0.f);
        EXPECT_EQ(game.HarmTo(game.Player()), 0.f);
    }
}

TEST(Fighting, EveryMeleeWeaponHurtsOnceABlowAndOnlyInItsWindow) {
    for (const auto& kind : KindsUsedAs<content::weapons::Melee>()) {
        SCOPED_TRACE(kind.title);
        Armed game{Armed::Yard()};
        game.Wield(kind.name);
        HitEntity& dummy = game.AddDummy(kForward);
        const Animator& animator = *game.Player().Self().Get<Animator>();
        int hits = 0;
        dummy.HitEvent.Add(dummy, [&] { ++hits; });

        // A weapon with one move at a time, so that each is seen.
        MeleeWeapon& weapon = *game.Weapons().CurrentWeapon().As<MeleeWeapon>();
        // The loop runs over a copy, because its body replaces `MeleeAnimations`, and that would
        // leave `move` and the iterators dangling.
        for (const MeleeWeapon::MeleeAnim& move : std::vector{weapon.MeleeAnimations}) {
            SCOPED_TRACE(static_cast<int>(move.AnimationState));
            weapon.MeleeAnimations = {move};
            game.Teleport(kZero);
            hits = 0;
            game.KeyDown(Key::MouseLeft);
            // The cooldown tells that the swing has begun. Letting go at that point asks for one
            // blow and no more.
            game.WaitUntil([&] { return weapon.IsOnCooldown(); }, 1.f);
            game.KeyUp(Key::MouseLeft);
            const float struckAfter = game.WaitUntil([&] { return hits > 0; }, move.AnimationLength);
            // A blow may not hurt in the first fifth of its move: one that lasts 1 s must not land
            // before 0.2 s.
            EXPECT_GE(struckAfter, move.AnimationLength / 5.f);
            EXPECT_EQ(dummy.LastDamage, kind.damage);
            // The count is compared after the move and its cooldown are over, so a second hit late
            // in the same swing would show up.
            game.WaitUntil([&] { return animator.Current().name == "Grounded" && !weapon.IsOnCooldown(); }, 3.f);
            EXPECT_EQ(hits, 1);
        }
    }
}

TEST(Fighting, FriendsAreNeitherPunchedNorShot) {
    Armed game{Armed::Yard()};
    auto& factions = KavoGame::Character::CharacterController::FactionsManager::Instance();
    factions.ChangePlayerRelations(Faction::Mafia, 100.f);
    HitEntity& near = game.AddDummy(kForward, Faction::Mafia);
    game.Hold(Key::MouseLeft, 3.f);
    EXPECT_EQ(game.HarmTo(near), 0.f);
    // The first friend stands a metre ahead, in the line of fire to the second, and has to go
    // before the shot.
    near.Self().SetActive(false);

    game.Wield(Name::Glock);
    const HitEntity& far = AimAtDummy(game, 6.f, Faction::Mafia);
    FireOnce(game);
    EXPECT_EQ(game.HarmTo(far), 0.f);
}

TEST(Fighting, ARocketDealsItsHitAndABlastThatCoverStops) {
    Armed game{Armed::Yard()};
    game.Wield(Name::RPG);
    HitEntity& struck = AimAtDummy(game, 12.f);
    const Vec3 place = struck.Self().Position();
    const HitEntity& beside = game.AddDummy(place + kLeft * 4.f);
    const HitEntity& covered = game.AddDummy(place + kRight * 4.f);
    // The wall stands 3 m to the right, between the blast and the dummy at 4 m. The dummy on the
    // left is as far away but has no cover.
    CreateObject("Wall", place + kRight * 3.f)
        .SetLayer(content::layer::kSimpleStaticObject)
        .Add<BoxCollider>(Vec3{0.2f, 8.f, 4.f});
    std::vector<float> damages;
    struck.DamageEvent.Add(struck, [&](float damage, Ref<HitEntity>) { damages.push_back(damage); });

    FireOnce(game);
    game.WaitUntil([&] { return game.CountOf("BlastEffect") == 1; }, 1.f);
    const auto blasts = FindComponents<KavoGame::Character::Extras::ExplosionSFX>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(Distance(blasts[0]->Self().Position(), place), 1.5f);
    int particles = 0;
    blasts[0]->Self().ForEach<ParticleEmitter>(
        [&](const ParticleEmitter& layer) { particles += layer.ParticleCount(); });
    EXPECT_GT(particles, 0);
    EXPECT_EQ(std::ranges::count(audio::AudibleClips(), content::ClipOf(content::Sound::Explosion)->Name()), 1);
    // Two entries are expected, the direct hit first and the blast second. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_EQ(damages[0], 500.f);
    EXPECT_GT(damages[1], 100.f);
    // Damage divided by harm should be near the distance in metres. With a damage of 900, harm
    // between about 173 and 237 would pass.
    EXPECT_NEAR(game.Gun().Damage / game.HarmTo(beside), 4.5f, 0.7f) << "the blast falls with the metres";
    EXPECT_EQ(game.HarmTo(covered), 0.f);
    EXPECT_EQ(game.CountOf("Rocket"), 0);
}

TEST(Fighting, AShellDrawsEightTracesAndEachHitShows) {
    Armed game{Armed::Yard()};
    game.Wield(Name::Shotgun);
    const HitEntity& dummy = AimAtDummy(game, 3.f);
    // Pellets that miss the dummy strike this box behind it, so that eight ricochets can be
    // expected whatever the spread.
    CreateObject("Backstop", kForward * 6.f).Add<BoxCollider>(Vec3{10.f, 10.f, 1.f});
    FireOnce(game);
    EXPECT_EQ(game.Gun().AmmoCount(), 5);
    EXPECT_EQ(game.CountOf("BulletTrace"), 8);
    EXPECT_EQ(game.CountOf("Ricochet"), 8);
    EXPECT_GE(game.HarmTo(dummy), 5 * game.Gun().Damage);
    game.Wait(1.1f);
    EXPECT_EQ(game.CountOf("BulletTrace") + game.CountOf("Ricochet"), 0);
}

TEST(Fighting, TheMinigunSpinsUpFirst) {
    Armed game{Armed::Yard()};
    game.Wield(Name::Minigun);
    const Object& barrels = *game.Gun().Self().FindInTree("Barrels");
    // A copy of the rotation, while `barrels` refers to the living object and turns with it.
    const Quat atRest = barrels.LocalRotation();
    game.KeyDown(Key::MouseLeft);
    game.Wait(0.5f);
    EXPECT_EQ(game.Gun().AmmoCount(), 200);
    EXPECT_GT(AngleBetween(barrels.LocalRotation(), atRest), 10.f);
    // The trigger was already held for 0.5 s, so the first round must leave within a second of the
    // first press.
    EXPECT_LT(FireOnce(game), 0.5f);
    game.Hold(Key::MouseLeft, 1.f);
    // Fewer than 188 left of 200 means at least 13 rounds gone, counting the one from `FireOnce`.
    EXPECT_LT(game.Gun().AmmoCount(), 188);
}

TEST(Fighting, TheLaserDrawsItsLineFromTheMuzzleToTheHit) {
    Armed game{Armed::Yard()};
    game.Wield(Name::Lasergun);
    const HitEntity& dummy = AimAtDummy(game, 15.f);
    FireOnce(game);
    // A reference to the renderer's own points, not a copy: the last check relies on seeing them
    // cleared.
    const std::vector<Vec3>& line = FindObject("LaserLine(Clone)")->Get<LineRenderer>()->points;
    ASSERT_GT(line.size(), 4u);
    EXPECT_LT(Distance(line.front(), game.Gun().Muzzle->Position()), 0.1f);
    // Height is dropped from the comparison, since the beam ends on the body and the position need
    // not be at that height.
    EXPECT_LT(Length(Flat(line.back() - dummy.Self().Position())), 0.5f);
    game.Wait(0.6f);
    EXPECT_TRUE(line.empty());
}

}  // namespace
