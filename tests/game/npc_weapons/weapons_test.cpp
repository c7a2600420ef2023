/*
 * Runs the player's arsenal through buying, switching, reloading, firing and losing weapons, and
 * checks the damage, ammunition counts and effects that result. Most tests act through the Armed
 * helper, which owns the player and reaches the weapon manager, while PlayerStoreProfile holds
 * what is owned and how many bullets remain. Switching matters throughout: it moves rounds between
 * magazine and store, cuts reloads short and clears pooled bullet traces. Time advances when a
 * test waits, holds a key or runs frames, so checks made straight after an attack see its
 * immediate result.
 */
#include <gtest/gtest.h>

#include "content/art/people/skeleton.h"
#include "content/templates/humanoid_body.h"
#include "content/templates/weapons/armoury.h"
#include "content/templates/weapons/arsenal.h"
#include "content/templates/weapons/shots.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/vehicles_traffic/vehicle_explosion.h"
#include "game/world/shop/player_store_profile.h"
#include "support/armed.h"
#include "support/mesh_checks.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::Weapon;
using KavoGame::GlobalComponent::PoolManager;
using KavoGame::Shop::PlayerStoreProfile;
using Name = Armed::Name;

struct Weapons : testing::Test {
    Armed game{Armed::Yard()};

    // Weapons are told apart by the name of their object, which is why the tests compare with
    // strings such as "PKM".
    std::string Held() const { return game.Weapons().CurrentWeapon()->Self().Name(); }

    // Builds an armed NPC by hand. The root stays inactive while parts are added, so nothing wakes
    // on a half-built body. After activation the body is initialised first, then the weapons, then
    // the Human that relies on both.
    static Human& AddGunman(Vec3 position, Name weapon, Faction faction) {
        Object& root = CreateObject("Gunman", position).SetActive(false);
        Object& model = root.AddChild("Model");
        content::people::AddSkeleton(model);
        AnimationController& body = content::AddHumanoidBody(root, model);
        WeaponController& weapons = content::weapons::ArmNpc(root, weapon);
        Human& human = root.Add<Human>();
        human.Faction = faction;
        human.rootModel = model;
        root.SetActive(true);
        body.Initialization();
        weapons.Initialization();
        human.Initialization();
        return human;
    }
};

TEST_F(Weapons, EveryNameHasAWeaponWithASoundModel) {
    // Equal sizes catch a name added to the enum without a weapon; the assertion stops the test
    // before the loop can pass on a short list.
    ASSERT_EQ(content::weapons::Arsenal().size(), kMembersOf<Name>.size());
    for (const auto& kind : content::weapons::Arsenal()) {
        SCOPED_TRACE(kind.title);
        EXPECT_TRUE(IsSound(kind.model().Build()));
        // None has a model in the arsenal but no entry in the store, so the lookup must be empty
        // for that name and filled for the rest.
        EXPECT_EQ(static_cast<bool>(PlayerStoreProfile::Instance().GetWeaponByName(kind.name)),
                  kind.name != Name::None);
    }
}

TEST_F(Weapons, SwitchingWrapsAndPassesOverEmptyGuns) {
    EXPECT_FALSE(game.Weapons().ActivateWeaponByType(WeaponType::Melee)) << "one weapon is no choice";
    game.Buy(Name::Magnum);
    game.Buy(Name::PKM);
    // Stepping back from the first weapon lands on the last: from Fist over the edge to PKM. The
    // step forward then wraps from PKM to Fist.
    game.Weapons().SwitchWeapon(false);
    EXPECT_EQ(Held(), "PKM");
    game.Weapons().SwitchWeapon(true);
    EXPECT_EQ(Held(), "Fist");

    // With its bullets gone the Magnum stays owned but is passed over, so the first usable ranged
    // weapon is the PKM.
    PlayerStoreProfile::Instance().ChangeWeaponBullets("Magnum", false);
    EXPECT_TRUE(game.Weapons().ActivateWeaponByType(WeaponType::Ranged));
    EXPECT_EQ(Held(), "PKM");
    // An unknown name falls back to the fists instead of keeping the PKM in hand.
    game.Weapons().InitWeapon("nothing");
    EXPECT_EQ(Held(), "Fist");
}

TEST_F(Weapons, AmmunitionIsSharedByCalibreAndSurvivesSwitchesAndRestarts) {
    game.Buy(Name::M4A1);
    game.Wield(Name::Ak74);
    game.Gun().ChangeAmmo(-7);
    // Follow the total: 23 + 30 makes 53 rounds. The M4A1 fills its magazine from the same 53 and
    // shows 30 / 23, and a purchase of 30 makes that 30 / 53.
    EXPECT_TRUE(game.Shows("23 / 30"));
    game.Weapons().InitWeapon("M4A1");
    EXPECT_TRUE(game.Shows("30 / 23"));
    PlayerStoreProfile::Instance().ChangeWeaponBullets("Ak74", true);
    EXPECT_TRUE(game.Shows("30 / 53")) << "ammunition bought for the other rifle shows at once";

    game.Gun().ChangeAmmo(-3);
    // Ammunition is saved after a delay, so the wait must pass SaveAmmoTime before the player is
    // killed. Firing 3 left 80 rounds, which come back after the restart as 30 / 50.
    game.Wait(RangedWeapon::SaveAmmoTime + 0.1f);
    game.Kill();
    game.Restart();
    game.RunFrames();
    EXPECT_EQ(Held(), "Fist");
    game.Weapons().InitWeapon("Ak74");
    EXPECT_TRUE(game.Shows("30 / 50"));
}

TEST_F(Weapons, AReloadThatIsCutShortDoesNotJamTheGun) {
    game.Wield(Name::Magnum, 2);
    game.Gun().ChangeAmmo(-6);
    EXPECT_EQ(game.Gun().GetRangedAttackState(), RangedAttackState::Recharge);
    // Two steps go to the fists and back, which interrupts the reload. The gun must return ready
    // to shoot and not stuck in Recharge.
    game.Weapons().SwitchWeapon(true);
    game.Weapons().SwitchWeapon(true);
    EXPECT_EQ(game.Gun().GetRangedAttackState(), RangedAttackState::Shoot);
    // The second six uses up the last rounds; with nothing to reload from, the state is Idle and
    // not Recharge.
    game.Gun().ChangeAmmo(-6);
    EXPECT_EQ(game.Gun().GetRangedAttackState(), RangedAttackState::Idle);
}

TEST_F(Weapons, LosingWeaponsSparesTheFists) {
    for (const Name name : {Name::Bat, Name::Axe, Name::Glock, Name::PKM, Name::SPAS, Name::RPG}) game.Buy(name);
    // The fists are in hand here, so nothing is lost: six purchases and the fists still make 7.
    game.Weapons().LostCurrentWeapon();
    EXPECT_EQ(game.Weapons().Weapons.size(), 7u);

    game.Weapons().InitWeapon("PKM");
    game.Weapons().LostCurrentWeapon();
    EXPECT_FALSE(PlayerStoreProfile::Instance().GetWeaponAvaible("PKM"));
    EXPECT_EQ(PlayerStoreProfile::Instance().GetWeaponAmmo("PKM"), 0);
    // Without the PKM there are 6 weapons. The halvings leave 4, 3, 2 and 1, and the repeated 1
    // shows that a further loss cannot take the fists.
    for (const std::size_t left : {4u, 3u, 2u, 1u, 1u}) {
        game.Weapons().LostHalfOfAllWeapon();
        EXPECT_EQ(game.Weapons().Weapons.size(), left);
        EXPECT_EQ(Held(), "Fist");
    }
}

TEST_F(Weapons, AStoreOfAmmunitionBelowNothingReadsAsNoneAndIsStoredSo) {
    PlayerStoreProfile& shop = PlayerStoreProfile::Instance();
    shop.SaveWeaponsAmmo("Bat", -40);
    EXPECT_EQ(shop.GetWeaponAmmo("Bat"), 0);
    // The fallback of -1 tells a stored 0 from a missing entry: had nothing been written, -1 would
    // come back.
    EXPECT_EQ(game::BaseProfile::ResolveValue("BatBullets", -1), 0);
}

TEST_F(Weapons, UpgradesMakeBlowsHarderAndFasterAndShotsStraighter) {
    using KavoGame::Character::Stats::StatsList;
    const auto setStat = [&](StatsList stat, float value) {
        for (auto& row : game.Player().stats.upgradeValues) {
            // Filling the whole row gives every upgrade level the same value, so the player's
            // current level does not matter. The change takes effect through UpdatePlayerStats.
            if (row.stat == stat) std::ranges::fill(row.values, value);
        }
        game.Weapons().UpdatePlayerStats();
    };
    const Weapon& fists = *game.Weapons().CurrentWeapon();
    const float delay = fists.AttackDelay;
    setStat(StatsList::FistAttackSpeed, 1.25f);
    // The later, smaller factor neither replaces the first nor multiplies with it: the delay stays
    // at delay / 1.25, not delay / 1.1 or delay / 1.375.
    setStat(StatsList::FistAttackSpeed, 1.1f);
    EXPECT_FLOAT_EQ(fists.AttackDelay, delay / 1.25f);

    setStat(StatsList::FistDamage, 2.f);
    const HitEntity& dummy = game.AddDummy(kForward);
    game.Hold(Key::MouseLeft, 2.f);
    // The factor of 2 is applied to the blow and not written into Damage, so the field can serve
    // as the base of the expected value.
    EXPECT_EQ(dummy.LastDamage, 2.f * fists.Damage);

    game.Wield(Name::Uzi);
    setStat(StatsList::ScatterBullets, 0.f);
    game.Hold(Key::MouseLeft, 0.3f);
    EXPECT_EQ(game.Gun().GetScatterVector(), kZero);
}

TEST_F(Weapons, AnNpcShootsThePlayerButHoldsFireAtAFriend) {
    Human& gunman = AddGunman(kBack * 8.f, Name::Ak74, Faction::Police);
    auto& gun = *gunman.weaponController->CurrentWeapon().As<RangedWeapon>();
    gunman.weaponController->Attack(Ref<HitEntity>{game.Player()});
    // AttackWithWeapon is called again at every poll, since aiming and the weapon's own delay may
    // let several calls pass before a shot lands.
    game.WaitUntil([&] {
        gunman.weaponController->AttackWithWeapon();
        return game.HarmTo(game.Player()) > 0.f;
    });
    EXPECT_EQ(game.Player().LastHitOwner, Ref<HitEntity>{gunman});

    // The friend stands 3 metres in front of the muzzle, dropped to ground level so that the body
    // and not the feet is in the line of fire. Sharing the Police faction is what turns the state
    // to ShootInFriendly.
    AddGunman(WithY(gun.Muzzle->Position(), 0.f) + kForward * 3.f, Name::None, Faction::Police);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::ShootInFriendly);
}

TEST_F(Weapons, FullPoolsLeaveEffectsOutButNotTheDamage) {
    PoolManager::PoolConfig few;
    few.Prefab = content::weapons::BulletTrace();
    few.MaximumCount = 2;
    // The limit has to be in place before the shotgun fires, because the pool is what refuses the
    // third trace.
    PoolManager::Instance()->InitCustomConfig(few);
    game.Wield(Name::Shotgun);
    // One metre ahead and one below the muzzle puts the dummy's body in front of the barrel, close
    // enough for the whole spread to hit.
    const HitEntity& dummy = game.AddDummy(game.Gun().Muzzle->Position() + Vec3{0.f, -1.f, 1.f});
    game.Gun().Attack(game.Player(), kForward);
    EXPECT_EQ(game.CountOf("BulletTrace"), 2);
    // One shot is 8 pellets. With room for 2 traces, 6 pellets go without an effect and still do
    // their damage.
    EXPECT_EQ(game.HarmTo(dummy), 8 * game.Gun().Damage);

    game.Weapons().SwitchWeapon(true);
    game.Weapons().SwitchWeapon(true);
    EXPECT_EQ(game.CountOf("BulletTrace"), 0) << "old shots do not play again";
}

TEST_F(Weapons, ATraceLastsItsOwnTimeAfterAChangeOfWeaponCutTheLastOneShort) {
    constexpr float kMargin = 0.1f;  // seconds
    game.Wield(Name::Glock, 4);
    game.Gun().Attack(game.Player(), kForward);
    const float firstShot = time::Now();
    ASSERT_EQ(game.CountOf("BulletTrace"), 1);
    // Spaces the shots by at least the margin. Otherwise the second trace could end before the
    // check made kMargin after the first one's time.
    game.Wait(kMargin);
    game.Weapons().SwitchWeapon(true);
    game.Weapons().SwitchWeapon(true);
    ASSERT_EQ(game.CountOf("BulletTrace"), 0) << "a change of weapon takes the traces away";

    game.WaitUntil([&] { return game.Gun().GetRangedAttackState() == RangedAttackState::Shoot; });
    game.Gun().Attack(game.Player(), kForward);
    const float secondShot = time::Now();
    // The second shot must fall well inside the first trace's lifetime; later than that, a
    // leftover timer would already have run out and the test would prove nothing.
    ASSERT_LT(secondShot + kMargin, firstShot + WeaponManager::TracerDestroyTime);
    // Say the lifetime is T and the shots come at 0 and 0.5: the first check is at T + 0.1, when a
    // timer left from the first shot would have removed the reused trace, and the second at T +
    // 0.6, when its own time is over.
    game.Wait(firstShot + WeaponManager::TracerDestroyTime + kMargin - secondShot);
    EXPECT_EQ(game.CountOf("BulletTrace"), 1) << "the first shot's time is up, not the second's";
    game.Wait(secondShot + WeaponManager::TracerDestroyTime + kMargin - time::Now());
    EXPECT_EQ(game.CountOf("BulletTrace"), 0);
}

TEST_F(Weapons, AShotsTraceTurnsWithTheMuzzleThatItIsOn) {
    game.Wield(Name::Glock);
    game.Gun().Attack(game.Player(), kForward);
    const Ref<Object> trace =
        FindObjectIf(Search::ActiveOnly, [](Object& each) { return each.Get<TraceSFX>() != nullptr; });
    ASSERT_TRUE(trace);
    const Object& muzzle = *game.Gun().Muzzle;
    // The trace's rotation as seen from the muzzle. If the trace turns with the gun, this stays
    // the same after the player turns 40 degrees; if it kept its world heading, it would be off by
    // that angle.
    const Quat onMuzzle = Inverse(muzzle.Rotation()) * trace->Rotation();

    game.Player().Self().Turn(AroundAxis(kUp, 40.f));
    game.RunFrames(2);
    EXPECT_TRUE(Near(Inverse(muzzle.Rotation()) * trace->Rotation(), onMuzzle)) << "it keeps no heading of its own";
}

TEST_F(Weapons, ABeamKinksEverySegmentUpToWhereTheShotStruck) {
    game.Wield(Name::Lasergun);
    RangedWeapon& gun = game.Gun();
    const Vec3 muzzle = gun.Muzzle->Position();
    game.AddDummy(muzzle + Vec3{0.f, -1.f, 9.f});
    gun.Attack(game.Player(), kForward);
    const Ref<LineRenderer> beam = FindObjectIf(Search::ActiveOnly, [](Object& each) {
                                       // The beam is a pooled copy, so it is recognised by the
                                       // name of its source template.
                                       return each.Get<LineRenderer>() && each.Source().Name() == "LaserLine";
                                   })->Get<LineRenderer>();
    ASSERT_TRUE(beam);
    const float length = Distance(muzzle, gun.LastHitPosition);
    ASSERT_GT(length, 8.f);
    // Between 8 and 10 metres the beam has exactly four inner kinks at a spacing of 2, which the
    // count of 6 points below relies on.
    ASSERT_LT(length, 10.f);

    const std::vector<Vec3>& points = beam->points;
    ASSERT_EQ(points.size(), 6u) << "the muzzle, kinks at 2, 4, 6 and 8 metres, and the end";
    EXPECT_TRUE(Near(points.front(), muzzle));
    EXPECT_LT(Distance(points.back(), gun.LastHitPosition), 0.01f);
    const Vec3 along = Normalized(gun.LastHitDirectionVector);
    // The projection on the shot's direction leaves out the sideways jitter, so kink 3 must lie
    // about 6 metres along, however far it strays from the line.
    for (size_t kink = 1; kink + 1 < points.size(); ++kink)
        EXPECT_NEAR(Dot(points[kink] - muzzle, along), 2.f * kink, 0.2f);
}

TEST_F(Weapons, ABlastFallsWithDistanceAndSparesTheIgnoredAndTheDisabled) {
    const Vec3 center = kForward * 50.f;
    const HitEntity& exposed = game.AddDummy(center + kForward * 4.f);
    const HitEntity& ignored = game.AddDummy(center + kForward * 2.f);
    const HitEntity& outOfRange = game.AddDummy(center + kLeft * 6.f);
    HitEntity& disabled = game.AddDummy(center + kBack * 2.f);
    disabled.SetEnabled(false);
    // Kept to check that leaving an object out of the blast does not leave it on another layer.
    const int layer = ignored.Self().Layer();

    auto& blast = *PoolManager::Instance()->GetFromPool<KavoGame::Vehicle::VehicleExplosion>(content::weapons::Blast());
    blast.Self().SetPosition(center + kUp);
    blast.MaxDamage = 100.f;
    blast.Init(std::vector{Ref{ignored.Self()}}, game.Player());

    // The blast sits 1 metre above the centre and the dummy 4 metres away, so the distance is the
    // root of 16 + 1 and the harm 100 / 4.12, about 24.25.
    EXPECT_NEAR(game.HarmTo(exposed), 100.f / std::sqrt(17.f), 0.01f);
    EXPECT_EQ(game.HarmTo(ignored) + game.HarmTo(outOfRange) + game.HarmTo(disabled), 0.f);
    EXPECT_EQ(ignored.Self().Layer(), layer);
    // The blast has done its work and gone back to rest by the time Init returns; no frame is run
    // in between.
    EXPECT_FALSE(blast.Self().IsActive());
}

}  // namespace

TEST_F(Weapons, TheShootingMovePlaysAtTheRateOfFireOfTheGunInHand) {
    // The second gun follows the first on the same animator, so a speed left over from the Uzi
    // would fail on the Magnum. A delay of 0.5, for example, has to give a ShootSpeed of 2.
    for (const Name name : {Name::Uzi, Name::Magnum}) {
        SCOPED_TRACE(engine::NameOf(name));
        game.Wield(name, 4);
        game.Hold(Key::MouseLeft, 0.3f);
        EXPECT_FLOAT_EQ(game.Player().animController->MainAnimator->Float("ShootSpeed"), 1.f / game.Gun().AttackDelay);
        game.Wait(1.f);
    }
}
