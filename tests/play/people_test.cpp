/*
 * Plays short scenes with pedestrians, gunmen, guards and pickups in a running game and checks
 * what comes of them. A person in the street is a DummyNPC until it is hurt or provoked; it is
 * then swapped for a smart NPC from a pool, which GetSmartNpcInstant hands out and MindOf looks
 * into, and which goes back to the pool when it dies or calms down. The scenes build a fresh game,
 * put people at world coordinates, act, and let game time pass before they check, since swaps,
 * shots and drops need frames to happen. The last group does the same in the whole city instead of
 * an empty street.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/templates/townsfolk.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/people/talking_object.h"
#include "game/world/map/mini_map.h"
#include "game/world/pick_ups/pick_up.h"
#include "support/city_walk.h"
#include "support/street.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::PickUps;
using content::people::Person;
using KavoGame::Enemy::DummyNPC;
using KavoGame::Weapon::WeaponType;
using Name = Armed::Name;

// Relies on the default search, which leaves out inactive objects, so whatever has gone back to a
// pool no longer counts. The cast lets the result be compared with plain int literals.
template <class T>
int Count() {
    return static_cast<int>(FindComponents<T>().size());
}

// The half second gives the shot time to take effect before the caller looks, and makes a second
// call a press of its own.
void FireOnce(Armed& game) {
    game.Press(Key::MouseLeft);
    game.Wait(0.5f);
}

/// Raises the gun, and puts somebody before it.
DummyNPC& AimAt(Street& game, Person person) {
    // The button is still down on return, so a test that wants to walk afterwards has to release
    // it first, as the head shot test does.
    game.KeyDown(Key::MouseRight);
    game.Wait(1.f);
    // The place is asked for after the gun has had its second to come up, because it depends on
    // where the sights point by then.
    DummyNPC& pedestrian = game.AddPedestrian(person, game.InSights(8.f));
    game.Wait(0.5f);
    return pedestrian;
}

TEST(People, AWoundedPedestrianKeepsLookAndHealthAndSprintsOffWhileBystandersReact) {
    Street game;
    game.Wield(Name::Glock);
    game.Gun().ShootAlarmRange = 0.f;  // only the victim's cry
    // Without this the woman from the gang, at 17 m, would be near enough to react; her calm below
    // is down to the relation and not to the distance.
    FactionsManager::Instance().ChangePlayerRelations(Faction::Gang, Relations::Friendly);
    DummyNPC& victim = AimAt(game, Person::Clerk);
    const Vec3 place = victim.Self().Position();
    // 19 m and 21 m lie on either side of a reach of about 20 m for the cry, so the nurse has to
    // react and the docker must not.
    const DummyNPC& near = game.AddPedestrian(Person::Nurse, place + kRight * 19.f);
    const DummyNPC& far = game.AddPedestrian(Person::Docker, place + kLeft * 21.f);
    const DummyNPC& ally = game.AddPedestrian(Person::GangWoman, place + kLeft * 17.f);
    game.Press(Key::MouseLeft);
    game.WaitUntil([&] { return static_cast<bool>(victim.GetSmartNpcInstant()); }, 1.f);

    const NPC& mind = game.MindOf(victim);
    // The swap hands the pedestrian's own model to the NPC, which is how the look survives it.
    EXPECT_EQ(victim.RootModel->Parent(), Ref{mind.Self()});
    // The harm is read from the NPC's human, not from the pedestrian, so it shows that the loss of
    // health was carried over.
    EXPECT_EQ(game.HarmTo(*mind.Human), game.Gun().Damage);
    EXPECT_TRUE(near.GetSmartNpcInstant());
    EXPECT_FALSE(far.GetSmartNpcInstant());
    EXPECT_FALSE(ally.GetSmartNpcInstant());

    game.Wait(1.7f);
    // The flight has two paces: above 6 about 1.7 s after the swap, and down to roughly 4.5 by 3.2
    // s.
    EXPECT_GT(mind.Self().Get<Body>()->Speed(), 6.f);
    game.Wait(1.5f);
    EXPECT_NEAR(mind.Self().Get<Body>()->Speed(), 4.5f, 0.3f);
    // Both lengths are distances from the origin, so the victim must have gained 10 m outwards;
    // running in a circle would not do.
    EXPECT_GT(Length(mind.Self().Position()), Length(place) + 10.f);
}

TEST(People, AHeadShotDealsFiveTimesTheDamageAndAKillPaysOnce) {
    Street game;
    game.Wield(Name::Glock);
    game.Gun().ScatterLevel = 0.f;
    TargetManager::Instance()->UseAutoAim = false;  // which goes for the chest
    const DummyNPC& victim = AimAt(game, Person::Clerk);
    const Vec3 forehead = victim.Head->Position() + kUp * 0.1f;
    // Steers the crosshair by feedback: each frame measures the error left on the screen and moves
    // the mouse by a tenth of it, so an error of 50 asks for 5 and the next frame for less. Small
    // steps let the aim settle instead of swinging past.
    for (int frame = 0; frame < 100; ++frame) {
        const Vec3 astray =
            Camera::Main()->WorldToScreen(forehead) - TargetManager::Instance()->CurrCrosshairPosition();
        game.MouseBy(Vec2{astray} * 0.1f);
        game.RunFrames();
    }
    // The reference can still be read after the kill because the object goes to the pool and is
    // not destroyed.
    const HitEntity& status = *victim.Self().Get<HitEntity>();
    FireOnce(game);
    FireOnce(game);  // at where it stood

    EXPECT_EQ(status.LastDamage, 5.f * game.Gun().Damage);
    // Two shots were fired, so exactly 100 shows that the second one earned nothing.
    EXPECT_EQ(game.Player().stats.experience.Current, 100.f);
    EXPECT_TRUE(status.IsInPool());
    // The first hit was deadly, so there is no smart NPC to be found.
    EXPECT_EQ(Count<NPC>(), 0);
    // An assertion that stops the test, as the steps below dereference the pickup.
    ASSERT_EQ(Count<PickUp>(), 1);

    game.KeyUp(Key::MouseRight);
    const Ref<MoneyPickup> money = FindComponent<MoneyPickup>();
    // Starts 3 m short of the money so that the player picks it up by walking over it.
    game.Teleport(money->Self().Position() + kBack * 3.f);
    game.Hold(Key::W, 1.f);
    EXPECT_NEAR(game.Player().stats.money.Current, 100.f, 20.f);
    EXPECT_TRUE(game.ShowsPart("$"));
    EXPECT_TRUE(PickUpManager::Instance().PickupWasTaked(money));
}

TEST(People, AKillDropsAmmunitionOrToAWoundedPlayerHealth) {
    Street game;
    const auto killGunmanAt = [&](Vec3 place) {
        DummyNPC& gunman = game.AddPedestrian(Person::GangRunner, place);
        // Swaps him at once, without a hit and with no enemy to go for, so that the player's
        // health stays as the test has set it.
        gunman.InitSmartNpc(true, nullptr, true);
        game.MindOf(gunman).Human->Die();
    };
    // 51 here and 50 below sit on both sides of the limit: at 51 the kill drops ammunition, at 50
    // it drops health.
    game.Player().Health.Set(51.f);
    killGunmanAt(kForward * 20.f);
    EXPECT_EQ(Count<HealthPickup>(), 0);
    game.Teleport(FindComponent<BulletsPickup>()->Self().Position());
    game.WaitForText("Glock ammo", 2.f);

    game.Player().Health.Set(50.f);
    killGunmanAt(kBack * 20.f);
    EXPECT_EQ(Count<HealthPickup>(), 1);
    // The first drop was taken when the player was teleported onto it, so none left means that the
    // second kill gave health in place of ammunition.
    EXPECT_EQ(Count<BulletsPickup>(), 0);
}

TEST(People, AHealthPackWaitsUntilItIsNeeded) {
    Street game;
    PickUpManager::Instance().GenerateHealthPackOnPoint(kForward * 3.f, PickUpManager::HealthPackType::Small);
    // Walks over the pack in full health, which must leave it lying there.
    game.Hold(Key::W, 1.5f);
    EXPECT_EQ(Count<HealthPickup>(), 1);

    game.Player().Health.Set(30.f);
    game.Teleport(kForward * 3.f);
    game.WaitForText("+20HP", 1.f);
    // 30 and the pack's 20 make 50; the margin allows for small changes while the text is awaited.
    EXPECT_NEAR(game.Player().Health.Current, 50.f, 1.f);
    EXPECT_EQ(Count<HealthPickup>(), 0);
}

TEST(People, AGuardShootsFromAfarPunchesUpCloseAndFleesAtThirty) {
    Street game{[] { Place(content::templates::Guard()).SetPosition(kForward * 14.f); }};
    NPC& guard = *FindComponent<NPC>();
    Human& body = *guard.Human;
    // Enough health to outlast all the shots and punches that this test waits for.
    game.Player().Health.Setup(1e4f, 1e4f);
    game.Wait(1.f);
    // A player 14 m away is no enemy as long as he has done nothing.
    EXPECT_FALSE(guard.EnemyTarget());

    // 69 now and 1 further down add up to 70. After the first he still fights, so it is the last
    // point that tips him into flight.
    body.OnHit(DamageType::Bullet, game.Player(), 69.f, kZero, kZero);
    game.WaitUntil([&] { return game.Player().LastDamageType == DamageType::Bullet; });
    EXPECT_EQ(guard.PreviousState, ActionState::Enemy);

    // The same guard is tried at 1.2 m and then at 5 m, and has to change from fists to gun with
    // the distance.
    game.Teleport(guard.Self().Position() + kBack * 1.2f);
    EXPECT_EQ(body.GetWeaponType(), WeaponType::Melee);
    game.WaitUntil([&] { return game.Player().LastDamageType == DamageType::MeleeHit; }, 4.f);
    game.Teleport(guard.Self().Position() + kBack * 5.f);
    EXPECT_EQ(body.GetWeaponType(), WeaponType::Ranged);

    body.OnHit(DamageType::Bullet, game.Player(), 1.f, kZero, kZero);
    game.Wait(3.f);
    EXPECT_EQ(guard.PreviousState, ActionState::RunOut);
    EXPECT_GT(Distance(guard.Self().Position(), game.Position()), 12.f);
}

TEST(People, AGunmanStepsAsideForAFriendInTheLineOfFire) {
    Street game;
    DummyNPC& gunman = game.AddPedestrian(Person::GangRunner, kForward * 7.f);
    // The friend stands at 4 m, between the gunman at 7 m and the player at the origin, all on the
    // line x = 0, so a shot from where he starts would go through her.
    const HitEntity& mate = *game.AddPedestrian(Person::GangWoman, kForward * 4.f).Self().Get<HitEntity>();
    gunman.InitSmartNpc(false, game.Player(), true);
    game.WaitUntil([&] { return game.HarmTo(game.Player()) > 0.f; }, 5.f);
    // To have hurt the player he must have left that line by more than half a metre.
    EXPECT_LT(gunman.Self().Position().x, -0.5f);
    EXPECT_EQ(game.HarmTo(mate), 0.f);
}

TEST(People, FiveSecondsWithoutAnEnemyMakeAPedestrianAgain) {
    Street game;
    DummyNPC& pedestrian = game.AddPedestrian(Person::Artist, kForward * 30.f);
    HitEntity& status = *pedestrian.Self().Get<HitEntity>();
    // The second round shows that a pedestrian who has come back can be swapped again and still
    // carries the harm of the first.
    for (int round = 1; round <= 2; ++round) {
        status.OnHit(DamageType::Explosion, nullptr, 10.f, kZero, kZero);
        game.Wait(3.f);
        // Comes 3 s into the calm and starts the five seconds anew; otherwise the wait below would
        // end after about 2 s.
        game.MindOf(pedestrian).Human->OnHit(DamageType::Explosion, nullptr, 10.f, kZero, kZero);
        EXPECT_NEAR(game.WaitUntil([&] { return pedestrian.Self().IsActive(); }), 5.f, 0.1f);
        // Two hits of 10 a round: 20 after the first and 40 after the second, read from the
        // pedestrian although one hit of each pair struck the NPC.
        EXPECT_EQ(game.HarmTo(status), 20.f * static_cast<float>(round));
        EXPECT_EQ(Count<NPC>(), 0);
    }

    const Vec3 goal = kForward * 25.f;
    pedestrian.SetMovePoint(goal);
    game.WaitUntil([&] { return Distance(pedestrian.Self().Position(), goal) <= 1.f; });
}

TEST(People, AnNpcThatIsReusedAtOnceKeepsItsNewTarget) {
    Street game;
    DummyNPC& first = game.AddPedestrian(Person::GangRunner, kForward * 40.f);
    first.InitSmartNpc(true, nullptr, true);
    const Ref<Object> npc = first.GetSmartNpcInstant();
    npc->Get<Human>()->Die();

    DummyNPC& second = game.AddPedestrian(Person::GangWoman, kBack * 40.f);
    second.InitSmartNpc(false, game.Player(), true);
    // The test means something only if the pool hands out the very object that has just died, so
    // it stops here when it does not.
    ASSERT_EQ(second.GetSmartNpcInstant(), npc);
    // Gives whatever is left over from the object's first life time to do its damage to the new
    // target.
    game.Wait(0.5f);
    EXPECT_EQ(game.MindOf(second).EnemyTarget(), Ref<HitEntity>{game.Player()});
}

TEST(People, AnNpcThatLeavesWithinAFrameOfTheSwapStaysInThePool) {
    Street game;
    DummyNPC& pedestrian = game.AddPedestrian(Person::Clerk, kForward * 30.f);
    pedestrian.InitSmartNpc(false, game.Player(), true);
    const Ref<Object> npc = pedestrian.GetSmartNpcInstant();
    ASSERT_TRUE(npc);
    // No frame has run since the swap, so the NPC leaves before its first update.
    KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(*npc);
    game.RunFrames(3);
    EXPECT_FALSE(npc->IsActive());
    EXPECT_FALSE(pedestrian.GetSmartNpcInstant());
}

TEST(People, WithThePoolsUsedUpNobodyIsSwappedAndNothingDrops) {
    Street game;
    auto& pool = *KavoGame::GlobalComponent::PoolManager::Instance();
    DummyNPC& clerk = game.AddPedestrian(Person::Clerk, kForward * 5.f);
    // A copy, so that adding the clerk's NPC does not change the manager's own list.
    std::vector<Template> kinds = PickUpManager::Instance().Pickups;
    kinds.push_back(clerk.SmartNpc);
    // Draws from each pool until it gives an empty reference, which ends the inner loop. What is
    // drawn is switched off, or the pickups would turn up in the count at the end.
    for (const Template& kind : kinds) {
        while (const Ref<Object> taken = pool.GetFromPool(kind)) taken->SetActive(false);
    }

    HitEntity& body = *clerk.Self().Get<HitEntity>();
    body.OnHit(DamageType::Bullet, game.Player(), 10.f, kZero, kForward);
    game.Wait(0.5f);
    EXPECT_TRUE(clerk.Self().IsActive() && !clerk.GetSmartNpcInstant());
    body.OnHit(DamageType::Bullet, game.Player(), 1000.f, kZero, kForward);
    game.Wait(0.5f);
    EXPECT_FALSE(clerk.Self().IsActive());
    EXPECT_EQ(Count<PickUp>(), 0);
}

TEST(People, ThreePunchesAtOneCivilianAreOneCrimeWhichThePoliceForget) {
    Street game;
    DummyNPC& civilian = game.AddPedestrian(Person::Pensioner, kForward);
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return static_cast<bool>(civilian.GetSmartNpcInstant()); }, 1.f);
    NPC& mind = game.MindOf(civilian);
    mind.Activate(false);  // or it would be gone before the second
    int punches = 0;
    // Counting begins after the swap, with the button held down all the while so that the punches
    // keep coming.
    mind.Human->HitEvent.Add([&punches] { ++punches; });
    game.WaitUntil([&] { return punches == 3; });
    game.KeyUp(Key::MouseLeft);

    const ui::Slider& wanted = *FactionsManager::Instance().CopRelationSlider;
    game.Wait(19.5f);
    // The level holds for 19.5 s, falls to a half within the next 2 s and to nothing one second
    // after that. A second or third crime would have raised it or put this off.
    EXPECT_EQ(wanted.Value(), 1.f);
    game.WaitUntil([&] { return wanted.Value() == 0.5f; }, 2.f);
    EXPECT_NEAR(game.WaitUntil([&] { return wanted.Value() == 0.f; }), 1.f, 0.05f);
}

/// A guard in the street whose voice has one phrase, an alarm of one clip, said at `chance`.
struct AGuardsVoice {
    explicit AGuardsVoice(float chance) { voice.Phrases = {{KavoGame::Enemy::PhraseType::Alarm, {clip}, chance}}; }

    // The order of these members matters: the voice is found in the game, the source on the voice,
    // and the clip is taken from the guard's own phrases before the constructor's body replaces
    // them.
    Street game{[] { Place(content::templates::Guard()).SetPosition(kForward * 5.f); }};
    KavoGame::Enemy::TalkingObject& voice = *FindComponent<KavoGame::Enemy::TalkingObject>();
    const SoundSource& source = *voice.Self().Get<SoundSource>();
    const Asset<SoundClip> clip = voice.Phrases.front().Clips.front();
};

TEST(People, AVoiceKeepsQuietForTwiceTheLengthOfWhatItSaid) {
    using namespace KavoGame::Enemy;
    AGuardsVoice guard{1.f};
    // The names are bound by position, so they have to follow the order of the struct's members.
    auto& [game, voice, source, clip] = guard;
    const auto speaks = [&] {
        // The voice has no greeting, and asking for one must neither make a sound nor get in the
        // way of the alarm.
        voice.TalkPhraseOfType(PhraseType::Greeting);
        voice.TalkPhraseOfType(PhraseType::Alarm);
        return source.IsPlaying();
    };
    ASSERT_TRUE(speaks());
    // Keeps asking while the clip plays. With a clip of 2 s it falls silent at 2 s and speaks
    // again at 4 s, so the second wait measures one length.
    game.WaitUntil([&] { return !speaks(); });
    EXPECT_NEAR(game.WaitUntil(speaks), clip->Length(), 0.05f);
}

TEST(People, AVoiceThatHoldsBackAPhraseKeepsQuietForOneLengthOfIt) {
    using namespace KavoGame::Enemy;
    AGuardsVoice guard{0.f};
    auto& [game, voice, source, clip] = guard;
    voice.TalkPhraseOfType(PhraseType::Alarm);
    // With the chance now at one, only the quiet time that the refused phrase has left behind can
    // still hold the voice back.
    voice.Phrases.front().ChanceToProc = 1.f;
    const auto speaks = [&] {
        voice.TalkPhraseOfType(PhraseType::Alarm);
        return source.IsPlaying();
    };
    EXPECT_NEAR(game.WaitUntil(speaks), clip->Length(), 0.05f);
}

TEST(PeopleInTheCity, ABrawlOfTwentyRunsForMinutesAndEverybodyGoesBackToThePool) {
    OnFoot game;
    game.DoWithoutTraffic();
    game.Player().Immortal = true;
    Street::StartBrawl(10, game.Position() + Vec3{-18.f, 0.f, -22.f}, 2500.f);
    game.Wait(300.f);
    EXPECT_GT(Count<MoneyPickup>(), 5);

    game.Teleport(content::city::TheLayout().PlaceNamed("Beach").position);
    game.Wait(15.f);
    // Pooled people are inactive, so the search has to include those to find them at all.
    for (const Ref<Human> human : FindComponents<Human>(Search::InactiveToo)) {
        if (human->Self().Name().ends_with("(Clone)")) {
            EXPECT_TRUE(human->IsInPool()) << human->Self().Path();
        }
    }
    EXPECT_EQ(Count<PickUp>(), 1) << "only the health pack that lies on the beach";
}

TEST(PeopleInTheCity, IdlersKeepTheirPlacesTheGuardWalksAndEveryPlaceHasAWayToSafety) {
    OnFoot game;
    const content::city::Layout& layout = content::city::TheLayout();
    game.DoWithoutTraffic();
    for (const char* name : {"Plaza", "Freight Yard", "Airfield"}) {
        const Vec3 place = layout.PlaceNamed(name).position;
        game.Teleport(place);
        game.Wait(10.f);
        const auto isThere = [&](Ref<Street::DummyNPC> idler) {
            return Distance(idler->Self().Position(), place) < 15.f;
        };
        EXPECT_GE(std::ranges::count_if(FindComponents<Street::DummyNPC>(), isThere), 2) << name;
    }

    game.Teleport(layout.PlaceNamed("Police Station").position);
    const Animator& guard = *FindObject("Guard")->Get<Animator>();
    float walked = 0.f;
    // Adds up the speed once a second, which comes near to the metres walked: more than 12 in
    // twenty samples needs an average above 0.6.
    for (int second = 0; second < 20; ++second, game.Wait(1.f)) walked += Length(guard.RootVelocity());
    EXPECT_GT(walked, 12.f);

    for (const Vec3& corner : layout.sidewalks.corners) {
        EXPECT_TRUE(std::ranges::any_of(KavoGame::MiniMap::MiniMap::Instance().NpcSafePoints, [&](Ref<Object> point) {
            // The distance is tested first, so that a path is looked for only to points that are
            // far enough away.
            return Distance(corner, point->Position()) >= 200.f &&
                   navigation::FindPath(corner, point->Position()).IsComplete();
        }));
    }
}

TEST(PeopleInTheCity, TheRopeTurnsAPedestrianAgainstThePlayer) {
    CityWalk game{"Runway"};
    game.Wait(2.5f);  // for the sectors to follow
    const DummyNPC& gangster =
        Street::AddPedestrian(Person::GangRunner, game.Position() + game.Player().Self().Forward() * 8.f);
    game.LookAt(gangster.Self().Position() + kUp);
    game.Press(Key::Q);
    game.WaitUntil([&] { return static_cast<bool>(gangster.GetSmartNpcInstant()); }, 2.f);
    game.WaitUntil([&] { return Armed::HarmTo(game.Player()) > 0.f; });
}

}  // namespace
