/*
 * Drives the hero of a mission through his forms, attacks and energy pools by keys and touch, and
 * checks the outcome in the scene, the sounds and the clock. Tests build an `Alone` level, spawn
 * foes relative to the hero, press keys, and wait for states or effects. A form changes over a
 * fixed time, so a test waits that out before it looks at the new form. The time scale and the
 * camera are shared with the rest of the game, so several tests check that a move hands them back.
 */
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "content/art/people/heroes.h"
#include "content/city/layout.h"
#include "content/sound/sounds.h"
#include "content/templates/mission/fighters.h"
#include "content/templates/mission/pieces.h"
#include "content/templates/mission/walkers.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/hero/burning.h"
#include "game/mission/hero/energy.h"
#include "game/mission/hero/eye_shooting.h"
#include "game/mission/hero/fireball_controll.h"
#include "game/mission/hero/forms.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/save/game_configration.h"
#include "support/analytics_log.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;
using content::Sound;

constexpr float kTransformation = 1.5f;  // seconds

/// The hero on the plaza with nobody about, in a level whose goal is out of reach.
class Alone : public OnMission {
public:
    explicit Alone(const RunSettings& settings = {}) : OnMission(Table(), settings) { Wait(1.2f); }

    Object& Body() const { return Hero().Self(); }
    std::string_view State() const { return Hero().animator->Current().name.Text(); }

    /// A zombie, placed in the hero's own space.
    Ref<ZombieEntity> Zombie(Vec3 place) const {
        return Spawn(content::mission::Zombie(), Body().PointToWorld(place)).Get<ZombieEntity>();
    }

    void AimAt(Ref<ZombieEntity> zombie) {
        // The zombie's position is read again at each of the 25 steps, so the aim follows one that
        // moves. The point lies 1.1 above its origin, on the body rather than at the feet.
        for (int i = 0; i < 25; ++i) AimTowards(zombie->Self().Position() + kUp * 1.1f);
    }

    void AimAtTheSky() {
        // The target is 100 up and 10 ahead in the hero's space, about 84 degrees above the
        // horizon, and turns with the body from step to step.
        for (int i = 0; i < 40; ++i) AimTowards(Body().PointToWorld({0.f, 100.f, 10.f}));
    }

    // The form keys are toggles: the key that brought the eagle or the car, pressed again, brings
    // the robot back. This returns once the change has had time to end.
    void Become(Key key) {
        Press(key);
        Wait(kTransformation);
    }

private:
    // Static, because the constructor calls it for the base's argument, before any part of the
    // object exists.
    static std::vector<content::levels::Level> Table() {
        return {{"Plaza", "", {{"Go to the airfield", {{{content::mission::Zone()}, {{0.f, 0.f, "Airfield"}}}}}}}};
    }
};

bool Hears(Sound sound) {
    // Clips are compared by name, and one audible copy is enough however many play at once.
    return std::ranges::count(audio::AudibleClips(), content::ClipOf(sound)->Name()) > 0;
}

bool IsPlaying(const Object& effect) {
    // An effect can be active with no live particle left, so both are asked for.
    return effect.IsActive() && effect.Get<ParticleEmitter>()->ParticleCount() > 0;
}

TEST(Hero, BecomesAnEagleThatRisesFiresAndFliesAndChangesBack) {
    Alone game;
    PlayerController& hero = game.Hero();
    const Vec3 start = hero.position;

    game.Press(Key::Digit1);
    EXPECT_EQ(hero.playerState, PlayerState::Transforming);
    EXPECT_TRUE(Hears(Sound::TransformToEagle));
    EXPECT_FALSE(game.CanTap("Fire"));
    // Half the health is taken in the middle of the change and must have no effect: the hero
    // cannot be hurt while he transforms.
    StatusBar::instance->UpdateHealth(-0.5f, false);
    EXPECT_EQ(game.Health(), 1.f);
    game.Wait(kTransformation);
    ASSERT_EQ(hero.playerEnum, PlayerEnum::Eagle);
    EXPECT_FALSE(game.CanTap("Punch"));

    game.Hold(Key::C, 0.5f);
    EXPECT_NEAR(hero.position.y, start.y, 0.05f) << "it cannot push into the ground";
    game.Hold(Key::Space, 3.f);
    EXPECT_NEAR(hero.position.y, start.y + 3.f, 0.15f);

    // The eagle hovers 3 above its start by now, so a place 3 below it puts the zombie on the
    // ground.
    const Ref<ZombieEntity> zombie = game.Zombie({0.f, -3.f, 14.f});
    game.ShootAt(zombie->Self(), [&] { return zombie->IsDead(); });
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_TRUE(hero._particalbullet.front()->Self().IsInside(*hero._mainEagle.front()));

    game.Hold(Key::W, 1.f);
    // Only the level distance counts here, about 15 for one second of W; the next check sees to it
    // that flying forward costs no height.
    EXPECT_NEAR(Length(Flat(hero.position - start)), 15.f, 1.5f);
    EXPECT_NEAR(hero.position.y, start.y + 3.f, 0.15f);

    game.Become(Key::Digit1);
    // The extra time lets the robot drop the 3 units back to the ground before his height is
    // compared.
    game.Wait(1.5f);
    EXPECT_EQ(hero.playerEnum, PlayerEnum::Robot);
    EXPECT_NEAR(hero.position.y, start.y, 0.1f);
    EXPECT_TRUE(game.CanTap("Punch"));
}

TEST(Hero, EveryCharacterHasAllThreeFormsAndATrialLastsOneGame) {
    Alone game;
    GameConfigration::SetSkin(1);
    for (int character = content::people::kHeroCount - 1; character >= 0; --character) {
        GameConfigration::SetSkinTry(character);
        game.Begin(0);
        PlayerController& hero = game.Hero();
        // A trial of 0 means no trial, and the hero falls back on the chosen skin. Character 3
        // gives index 3, while character 0 gives index 1, the skin set above. Starting the game
        // uses the trial up, so it reads 0 afterwards.
        ASSERT_EQ(hero.indexCharacter, character > 0 ? character : 1);
        EXPECT_EQ(GameConfigration::SkinTry(), 0);

        game.Become(Key::Digit2);
        // As a car the hero's body is looked for beneath the car, while the eagle further down is
        // found beneath the hero's body.
        EXPECT_TRUE(game.Body().GetInParents<CarPlayer>());
        game.Become(Key::Digit2);
        game.Become(Key::Digit1);
        EXPECT_TRUE(game.Body().GetInChildren<EaglePlayer>());
        game.Become(Key::Digit1);

        const Vec3 before = hero.position;
        game.Hold(Key::W, 1.f);
        EXPECT_GT(Distance(hero.position, before), 3.f) << "it runs again";
    }
    // Once the level is won, the form key must do nothing.
    game.Hero()._isWin = true;
    game.Become(Key::Digit1);
    EXPECT_EQ(game.Hero().playerEnum, PlayerEnum::Robot);
}

TEST(Hero, ASlamKillsAllWithinItsRadiusAndGivesTheCameraBack) {
    Alone game;
    PlayerController& hero = game.Hero();
    const Object& camera = hero.cameraMain->Self();
    const Vec3 view = camera.Position();
    // The three stand 7, 6 and about 6.4 away on different sides and the fourth 18 away, so the
    // slam has to reach at least 7 all round and stop short of 18.
    const auto near = {game.Zombie({0.f, 0.f, 7.f}), game.Zombie({-6.f, 0.f, 0.f}), game.Zombie({4.f, 0.f, -5.f})};
    const auto far = game.Zombie({0.f, 0.f, 18.f});

    game.Press(Key::Z);
    game.Wait(0.4f);
    EXPECT_GT(camera.Position().y, view.y + 1.f);
    // These keys arrive while the slam is under way. Had one of them restarted it or cut in, the
    // state or its phase would give that away.
    for (const Key key : {Key::Z, Key::Space, Key::Q}) game.Press(key);
    EXPECT_EQ(game.State(), "Slam");
    EXPECT_GT(hero.animator->Current().phase, 0.3f) << "a second press does not restart it";

    game.WaitUntil([&] { return hero.playerState == PlayerState::Idle; }, 0.5f);
    game.RunFrames(5);
    for (const auto zombie : near) EXPECT_TRUE(zombie->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_TRUE(IsPlaying(*hero.slamSkillEffect));
    EXPECT_TRUE(Hears(Sound::Slam));

    // The camera manager is off while the slam moves the camera. When it comes on again, the view
    // must be within 0.3 of where it began.
    game.WaitUntil([&] { return hero.camManager->IsEnabled(); }, 1.f);
    EXPECT_LT(Distance(camera.Position(), view), 0.3f);
}

TEST(Hero, EveryBoltThatLandsShowsWhereItStruck) {
    Alone game;
    const Ref<ZombieEntity> zombie = game.Zombie({0.f, 0.f, 8.f});
    game.AimAt(zombie);
    const Object& impact = game.Hero().bulletImpact->Self();
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return IsPlaying(impact); }, 1.f);
    // The height is the one that AimAt aims for, and the distance is taken as soon as the effect
    // plays.
    EXPECT_LT(Distance(impact.Position(), zombie->Self().Position() + kUp * 1.1f), 1.f);
    game.KeyUp(Key::MouseLeft);
}

TEST(Hero, FiveFireballsExplodeInEveryVolley) {
    Alone game;
    PlayerController& hero = game.Hero();
    // The second volley shows that the same fireballs and explosions can be used again after the
    // first.
    for (int volley = 0; volley < 2; ++volley) {
        const auto zombie = game.Zombie({0.f, 0.f, 11.f});
        game.Press(Key::X);
        for (const Ref<Object> explosion : hero._effFireball)
            game.WaitUntil([&] { return IsPlaying(*explosion); }, 1.5f);
        game.Wait(2.f);
        // The zombie may be gone after two seconds. An empty Ref counts as dead and has to be
        // tested before it is followed.
        EXPECT_TRUE(!zombie || zombie->IsDead());
        EXPECT_FALSE(hero.chargeEffect->IsActive());
        EXPECT_TRUE(hero.camManager->IsEnabled());
        EXPECT_EQ(hero.playerState, PlayerState::Idle);
    }
}

TEST(Hero, FireballsInFlightWaitOutAPause) {
    Alone game;
    PlayerController& hero = game.Hero();
    game.Press(Key::X);
    const auto flying = [](const Ref<FireballControll>& ball) { return ball->Self().IsActive(); };
    game.WaitUntil([&] { return std::ranges::any_of(hero._fireball, flying); }, 3.f);
    time::SetScale(0.f);
    // Frames go on while the time scale is 0. The balls must neither get lost in them nor sink:
    // afterwards they still have to end their flight, with no explosion below -1.
    game.RunFrames(120);
    time::SetScale(1.f);
    game.WaitUntil([&] { return std::ranges::none_of(hero._fireball, flying); }, 5.f);
    for (const Ref<Object> explosion : hero._effFireball) EXPECT_GT(explosion->Position().y, -1.f);
}

TEST(Hero, FireballsFiredOffTheTallestRoofEndAtTheCitysShell) {
    using namespace content::city;
    Alone game;
    PlayerController& hero = game.Hero();
    // Buildings are ranked by the top of their last tier. The result is dereferenced at once, so
    // the layout must hold at least one building, and each building at least one tier.
    const Building& tallest = *std::ranges::max_element(
        TheLayout().buildings, {}, [](const Building& building) { return building.tiers.back().top; });
    const Building::Tier& roof = tallest.tiers.back();
    game.Teleport(AtHeight({roof.plan.Center().x, roof.plan.max.y - 1.f}, roof.top));
    game.Wait(1.f);
    // The aim rises 200 over 400 along z, about 27 degrees, and starts from where the body is at
    // each step.
    for (int i = 0; i < 60; ++i) game.AimTowards(game.Body().Position() + Vec3{0.f, 200.f, 400.f});
    game.Press(Key::X);
    const auto flying = [](const Ref<FireballControll>& ball) { return ball->Self().IsActive(); };
    game.WaitUntil([&] { return std::ranges::any_of(hero._fireball, flying); }, 3.f);
    game.WaitUntil([&] { return std::ranges::none_of(hero._fireball, flying); }, 40.f);
    for (const Ref<Object> explosion : hero._effFireball) {
        const Vec3 place = explosion->Position();
        SCOPED_TRACE(fmt::format("at {:.0f}, {:.0f}, {:.0f}", place.x, place.y, place.z));
        // The boundary is a square round the origin, so the larger of the two level coordinates
        // tells how far out a point is: with x at -300 and z at 120 that is 300.
        const float outwards = std::max(std::abs(place.x), std::abs(place.z));
        EXPECT_LT(outwards, kBoundary + 1.f);
        EXPECT_LT(place.y, kCeilingLevel + 1.f);
        // A ball may end at a side or at the ceiling. Together with the two upper limits this
        // keeps each explosion within 1 of the shell.
        EXPECT_TRUE(outwards > kBoundary - 1.f || place.y > kCeilingLevel - 1.f)
            << "it burst on the shell, over everything else";
    }
}

TEST(Hero, PunchesAndKicksChainAndLand) {
    struct Blow {
        Key key;
        std::string_view state;
        Sound sound;
    };
    Alone game;
    const PlayerAttack& attack = *game.Body().Get<PlayerAttack>();
    for (const Blow& blow : {Blow{Key::E, "Punch", Sound::Punch}, Blow{Key::R, "Kick", Sound::Kick}}) {
        SCOPED_TRACE(blow.state);
        const auto zombie = game.Zombie({0.f, 0.f, 1.3f});
        game.KeyDown(blow.key);
        // The first drop in health shows that a blow has landed. The key stays down after it, so
        // the blows that follow must chain until the zombie is dead.
        game.WaitUntil([&] { return zombie->health < 100; }, 0.6f);
        game.RunFrames();
        // Only the beginning of the name is compared, as the chain may have moved on to a later
        // blow.
        EXPECT_TRUE(game.State().starts_with(blow.state));
        EXPECT_TRUE(Hears(blow.sound));
        EXPECT_TRUE(
            FindObjectIf(Search::ActiveOnly, [](Object& it) { return it.Name() == "PunchHit" && IsPlaying(it); }));
        game.WaitUntil([&] { return zombie->IsDead(); }, 3.f);

        game.KeyUp(blow.key);
        game.WaitUntil([&] { return game.State() == "Grounded"; }, 1.5f);
        // With the hero back on his feet, neither the hand nor the foot may still be switched on
        // to strike.
        EXPECT_FALSE(attack.R_Hand->IsEnabled() || attack.L_Foot->IsEnabled());
    }
}

TEST(Hero, ClanksAsItRunsWhereTheManOfTheCityWalksInShoes) {
    Alone game;
    EXPECT_FALSE(Hears(Sound::RobotFootstep));
    game.KeyDown(Key::W);
    game.WaitUntil([] { return Hears(Sound::RobotFootstep); }, 1.f);
    EXPECT_FALSE(Hears(Sound::Footstep));
    game.KeyUp(Key::W);
}

TEST(Hero, AThugCriesOutWhenPunchedAndTheBossRoarsAsItSmashes) {
    struct Foe {
        const char* name;
        Template look;
        // Empty for the boss: the hero leaves him alone, and the roar has to come with the boss's
        // own attack.
        std::optional<Key> blow;
        Sound heard;
    };
    Alone game;
    for (const Foe& foe : {Foe{"a thug punched", content::mission::Brawler(), Key::E, Sound::ManHurt},
                           Foe{"the boss let at the hero", content::mission::Boss(), {}, Sound::BossRoar}}) {
        SCOPED_TRACE(foe.name);
        EXPECT_FALSE(Hears(foe.heard));
        Object& body = Spawn(foe.look, game.Body().PointToWorld({0.f, 0.f, 1.3f}));
        if (foe.blow) game.KeyDown(*foe.blow);
        game.WaitUntil([&] { return Hears(foe.heard); }, 3.f);
        if (foe.blow) game.KeyUp(*foe.blow);
        // The foe is removed and its sound given two seconds to die away, so that the next foe
        // starts in silence.
        Destroy(body);
        game.Wait(2.f);
    }
}

TEST(Hero, AWebKillsWhatItIsAimedAtAndVanishesWhenThrownAtTheSky) {
    Alone game;
    const auto zombie = game.Zombie({0.f, 0.f, 12.f});
    game.AimAt(zombie);
    game.Press(Key::G);
    game.WaitUntil([] { return static_cast<bool>(FindObject("WebShot(Clone)")); }, 0.5f);
    EXPECT_EQ(game.State(), "ThrowWeb");
    EXPECT_TRUE(Hears(Sound::WebShot));
    game.WaitUntil([&] { return zombie->IsDead(); }, 1.f);
    EXPECT_TRUE(zombie->web->IsActive());
    game.Wait(0.5f);

    game.AimAtTheSky();
    // A throw is paid for from the sprint's pool, even when the web hits nothing.
    const float energy = EnergySprint::Instance->curEnergy;
    game.Press(Key::G);
    game.WaitUntil([] { return static_cast<bool>(FindObject("WebShot(Clone)")); }, 0.5f);
    EXPECT_LT(EnergySprint::Instance->curEnergy, energy);
    game.RunFrames(2);
    EXPECT_FALSE(FindObject("WebShot(Clone)")) << "it does not fly back to the zombie";
}

TEST(Hero, TheLaserCostsOnlyWhileItBurnsAndOffersARefillOnce) {
    Alone game;
    EnergyLaser& pool = *EnergyLaser::Instance;
    const Object& beam = *game.Body().Get<EyeShooting>()->beam;
    game.AimAtTheSky();
    game.KeyDown(Key::MouseRight);
    game.Wait(0.5f);
    EXPECT_EQ(pool.curEnergy, 300.f) << "the first level has three times the energy";
    EXPECT_FALSE(beam.IsActive());

    const auto zombie = game.Zombie({0.f, 0.f, 10.f});
    game.AimAt(zombie);
    // Aimed twice, because the view has to come all the way down from the sky.
    game.AimAt(zombie);
    game.WaitUntil([&] { return zombie->IsDead(); }, 1.f);
    EXPECT_TRUE(beam.IsActive());
    EXPECT_TRUE(Hears(Sound::LaserBeam));

    game.WaitForText("LOW ENERGY", 30.f);
    // The warning comes with about 30 of 300 left, a tenth. The offer that follows stops time
    // altogether until it is answered.
    EXPECT_NEAR(pool.curEnergy, 30.f, 1.f);
    game.WaitForText("Laser energy");
    EXPECT_EQ(time::Scale(), 0.f);
    game.KeyUp(Key::MouseRight);
    game.ExpectCleanLayout();
    game.Tap("No thanks");

    game.RunFrames(3);
    game.Hold(Key::MouseRight, 2.f);
    EXPECT_LT(pool.curEnergy, 7.f);
    EXPECT_EQ(time::Scale(), 1.f) << "the second time there is no offer";

    // With the pool nearly empty, the key opens the offer by hand. The video fills the pool to 300
    // and logs one line, and the same key then brings no second offer.
    game.Press(Key::Digit3);
    game.WatchVideo("Watch video");
    EXPECT_EQ(pool.curEnergy, 300.f);
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_EQ(AnalyticsLines(game, "video_laser").size(), 1u);
    game.Press(Key::Digit3);
    EXPECT_FALSE(game.Shows("Laser energy")) << "one refill by hand is all";
}

TEST(Hero, ASprintLeavesFireAndMowsDownUntilItsEnergyIsGone) {
    Alone game;
    PlayerController& hero = game.Hero();
    const auto zombie = game.Zombie({0.3f, 0.f, 9.f});
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    game.Wait(1.5f);
    EXPECT_GT(game.Body().Get<engine::Body>()->Speed(), 8.5f);
    EXPECT_TRUE(IsPlaying(*game.Body().Get<FireTrailPrintHandler>()->FireTrail));
    EXPECT_TRUE(zombie->IsDead());

    // The pool is cut to 1 so that the sprint ends within moments. W and shift stay down, so the
    // speed must fall back because of the energy and not the keys.
    EnergySprint::Instance->curEnergy = 1.f;
    game.WaitForText("Sprint energy", 1.5f);
    game.Press(Key::Escape);
    game.Wait(0.6f);
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_EQ(hero.speedSprint, 1.f);
    EXPECT_FALSE(game.Body().Get<FireTrailPrintHandler>()->IsActive);
    // The effect outlasts the sprint: it still shows 0.6 seconds after the offer is closed and has
    // gone by 2.2 seconds.
    EXPECT_TRUE(hero.sprintEffect->IsActive());
    game.Wait(1.6f);
    EXPECT_FALSE(hero.sprintEffect->IsActive());
}

TEST(Hero, AFastFallEndsInABlastInSlowMotion) {
    Alone game;
    PlayerController& hero = game.Hero();
    const auto zombie = game.Zombie({2.f, 0.f, 1.f});
    // The zombie was placed beforehand and stays on the ground, about 2.2 from where the hero will
    // land. The fall clip is then started directly, without a drop long enough to bring it on.
    game.Teleport(hero.position + kUp * 4.f);
    hero.animator->Play("FastFall");
    game.WaitUntil([] { return time::Scale() < 1.f; }, 2.f);
    EXPECT_TRUE(hero.groudEffect->IsActive());
    game.Wait(2.f);
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_EQ(time::Scale(), 1.f);
    // The scale and the step are separate settings, so each is checked to be back at its normal
    // value.
    EXPECT_EQ(time::Step(), time::kDefaultStep);
    EXPECT_TRUE(hero.camManager->IsEnabled());
    EXPECT_EQ(game.State(), "Grounded");
}

TEST(Hero, EveryFormCanBePlayedByTouch) {
    Alone game{{.touchControls = true}};
    game.ExpectCleanLayout();
    game.Tap("Eagle");
    game.Wait(kTransformation);
    game.ExpectCleanLayout();
    const float height = game.Hero().position.y;
    // Two fingers rest on two pads at once, and neither is lifted by the test. Firing therefore
    // has to stop when its pad is hidden, not when a finger leaves it.
    game.FingerDown(game.Locate("Climb"), 0);
    game.FingerDown(game.Locate("Fire"), 1);
    game.Wait(1.f);
    EXPECT_GT(game.Hero().position.y, height + 0.8f);
    EXPECT_TRUE(Hears(Sound::RobotGun));

    game.Tap("Robot");
    EXPECT_FALSE(game.Hero()._isFiring) << "a pad that is hidden lets go";
    game.Wait(kTransformation);
    game.Tap("Car");
    game.Wait(kTransformation);
    game.ExpectCleanLayout();
    EXPECT_EQ(game.Hero().playerEnum, PlayerEnum::Car);
}

// The controls are hidden while the hero changes, keys and all.
TEST(Hero, ASecondFormAskedForDuringATransformationIsIgnored) {
    Alone game;
    PlayerController& hero = game.Hero();
    game.Press(Key::Digit1);
    game.Press(Key::Digit2);
    // Half a second more than one change takes, so that a second change wrongly begun would show.
    game.Wait(kTransformation + 0.5f);
    EXPECT_EQ(hero.playerEnum, PlayerEnum::Eagle);
    EXPECT_EQ(hero.playerState, PlayerState::Idle);
    const auto mine = static_cast<std::size_t>(hero.indexCharacter);
    for (const Ref<Object>& effect : {hero._robotToEagle[mine], hero._robotToCar[mine]}) {
        EXPECT_FALSE(effect->IsActive()) << effect->Name();
    }
}

TEST(Hero, MashingKeysNeverLeavesItStuck) {
    constexpr Key kKeys[] = {Key::W, Key::A, Key::Space, Key::LeftShift, Key::E,      Key::R,      Key::G,
                             Key::Q, Key::Z, Key::X,     Key::MouseLeft, Key::Digit1, Key::Digit2, Key::MouseRight};
    Alone game;
    PlayerController& hero = game.Hero();
    const Vec3 start = hero.position;
    RandomStream chance{3};
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        // Full pools keep the energy offers away, which would stop time in the middle of a round.
        EnergyLaser::Instance->curEnergy = EnergySprint::Instance->curEnergy = 1000.f;
        for (int i = 0; i < 30; ++i) {
            const Key key = chance.Pick(kKeys);
            chance.Chance(0.5f) ? game.KeyDown(key) : game.KeyUp(key);
            game.RunFrames(chance.Range(1, 12));
        }
        // Keys still down would keep the hero busy, so they are let go before he gets four seconds
        // to come to rest.
        for (const Key key : kKeys) game.KeyUp(key);
        game.Wait(4.f);
        // The round may end as an eagle or as a car, and this one key has to lead back to the
        // robot from either.
        if (hero.playerEnum != PlayerEnum::Robot) game.Become(Key::Digit1);
        ASSERT_EQ(hero.playerEnum, PlayerEnum::Robot);
        ASSERT_EQ(hero.playerState, PlayerState::Idle);
        ASSERT_TRUE(hero.camManager->IsEnabled());
        ASSERT_GT(hero.position.y, -5.f);
        // An upright share of 0.99 allows a lean of about 8 degrees.
        ASSERT_GT(game.Body().Up().y, 0.99f);
        game.Teleport(start);
    }
}

}  // namespace
