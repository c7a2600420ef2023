/*
 * Plays the city scene through simulated keys, taps and waits, and checks what its services do:
 * metro rides, the map, the radio, things that come back, the view under water and the hints. A
 * test builds its own game object, and after that reads the managers through their singletons or
 * FindComponent, since these belong to the running scene. Input goes in first, then game time must
 * pass by a wait or by frames, and then the state is checked. Many steps rest on what an earlier
 * one left behind, such as a mark on the map or a finger still down, so their order matters.
 */
#include <gmock/gmock.h>

#include "content/city/layout.h"
#include "content/scenes/game/services.h"
#include "content/templates/pick_ups.h"
#include "content/templates/townsfolk.h"
#include "content/templates/vehicles/fleet.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/audio/audio.h"
#include "engine/host/platform.h"
#include "engine/physics/physics.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/queries.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/background_music.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/world/development_aids.h"
#include "game/world/hints/training.h"
#include "game/world/map/mini_map.h"
#include "game/world/map/snap_shot.h"
#include "game/world/metro/metro.h"
#include "game/world/pick_ups/pick_up.h"
#include "game/world/props/light_effects.h"
#include "game/world/props/object_respawner.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "game/world/radio_manager.h"
#include "support/armed.h"
#include "support/city_walk.h"
#include "support/on_foot.h"
#include "support/street.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using content::city::TheLayout;
using content::templates::DrivableCar;
using content::vehicles::Car;
using KavoGame::Character::CameraManager;
using KavoGame::Character::CharacterController::FactionsManager;
using KavoGame::GlobalComponent::PoolManager;
using KavoGame::MiniMap::MiniMap;
using KavoGame::Vehicle::DrivableVehicle;

// The answer holds for the map camera as it is at the moment of the call. After a zoom, a scroll
// or an opening of the map the point has to be worked out again.
Vec2 OnTheMap(Vec3 point) {
    return MiniMap::Instance().MiniMapCamera->WorldToScreen(point);
}

TEST(Metro, ARideFromEachStationToTheNextShakesOffThePolice) {
    CityWalk game{"Plaza"};
    game.DoWithoutTraffic();
    MetroManager& metro = MetroManager::Instance();
    FactionsManager& factions = FactionsManager::Instance();
    for (std::size_t i = 0; i < metro.Metros.size(); ++i) {
        const Metro& from = *metro.Metros[i];
        // The remainder sends the last station's ride to the first. With three stations the rides
        // are 0 to 1, 1 to 2 and 2 to 0.
        const Metro& to = *metro.Metros[(i + 1) % metro.Metros.size()];
        SCOPED_TRACE(from.Self().Name());
        // Three units in front of the station and turned half round from its own heading, so that
        // W walks straight into it.
        game.GoTo(from.Self().PointToWorld(kForward * 3.f), EulerAngles(from.Self().Rotation()).y + 180.f);
        game.Look(-from.Self().Forward());
        // The call takes a change and not a value, so the present standing is subtracted. From 2,
        // where the last ride left it, the change is -8 and the result -6.
        factions.ChangePlayerRelations(OnFoot::Faction::Police,
                                       -6.f - factions.GetPlayerRelationsValue(OnFoot::Faction::Police));
        factions.PlayerAttackHuman(game.Player());  // so that they do not calm down by themselves
        game.KeyDown(Key::W);
        // W stays down until the metro has taken the player in, and is let go before the map is
        // used.
        game.WaitUntil([&] { return metro.InMetro; });
        game.KeyUp(Key::W);
        game.WaitUntil([&] { return game.CanTap("Leave"); });
        // The police have forgiven the player by the time the map can be left, before a
        // destination is chosen: from -6 the standing is up at 2.
        EXPECT_NEAR(factions.GetPlayerRelationsValue(OnFoot::Faction::Police), 2.f, 0.1f);
        // The game stands still behind the map, while the waits of the test go on.
        EXPECT_EQ(time::Scale(), 0.f);
        game.Wait(0.3f);
        game.ExpectCleanLayout();

        // The first tap only picks the destination, whose mark then pulses and changes its colour.
        // The second tap on the same station, further down, starts the ride.
        game.TapAt(OnTheMap(to.Self().Position()));
        // The pulse goes on in its own time from one station to the next, so it swells within one period.
        game.WaitUntil([&] { return to.MetroMark->IconScale > metro.MetroPanel->NormalScale * 1.2f; },
                       metro.MetroPanel->AnimationSettings.timePerFrame);
        EXPECT_LT(to.MetroMark->drawedIconSprite->color.r, 0.4f);
        EXPECT_GT(to.MetroMark->IconScale, metro.MetroPanel->NormalScale * 1.2f);
        game.TapAt(OnTheMap(to.Self().Position()));
        game.WaitUntil([&] { return !metro.InMetro; });

        // The mark must be back at its normal size exactly, as the next round of the loop departs
        // from this very station.
        EXPECT_EQ(to.MetroMark->IconScale, metro.MetroPanel->NormalScale);
        EXPECT_LT(Distance(game.Position(), to.Self().PointToWorld(kForward * 4.5f)), 1.5f);
        EXPECT_EQ(CameraManager::Instance().GetCameraMode(), CameraManager::Instance().ActivateModeOnStart);
        // A second of walking must carry the player off the arrival point, which shows that the
        // ride has given the controls back.
        const Vec3 arrival = game.Position();
        game.Hold(Key::D, 1.f);
        EXPECT_GT(Distance(game.Position(), arrival), 1.5f);
    }
}

TEST(Metro, LeavingTheMapWalksOutWhereThePlayerCameIn) {
    CityWalk game{"Plaza Station"};
    game.DoWithoutTraffic();
    const MetroManager& metro = MetroManager::Instance();
    game.Hold(Key::S, 0.6f);
    game.Press(Key::Enter);
    // Kept before another station is tapped, so that the way in is still known after the metro has
    // let the player go.
    const Ref<Metro> station = metro.CurrentMetro;
    game.WaitUntil([&] { return game.CanTap("Leave"); });
    game.Wait(0.3f);
    // Any station but the one of entry will do: the first, or the second if the player came in by
    // the first.
    game.TapAt(OnTheMap(metro.Metros[metro.Metros[0] == station ? 1 : 0]->Self().Position()));
    // A destination is already picked here, and leaving must drop it: the player comes out at the
    // station of entry, and no terminus remains.
    game.Tap("Leave");
    game.WaitUntil([&] { return !metro.InMetro; });
    EXPECT_LT(Distance(game.Position(), station->Self().Position()), 6.f);
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_FALSE(MiniMap::Instance().IsFullScreen || metro.TerminusMetro);
}

TEST(Metro, ADeathOnTheStairsEndsTheCutsceneWithoutTheMap) {
    CityWalk game{"Plaza Station"};
    game.Hold(Key::S, 0.6f);
    game.Press(Key::Enter);
    game.Wait(0.5f);
    // Without this the test could pass on a death that came before the cutscene had begun.
    ASSERT_TRUE(MetroManager::Instance().InMetro);
    game.Player().Die();
    // The Map button can be tapped again once the ordinary controls are back, so it marks the end
    // of both the cutscene and the death.
    game.WaitUntil([&] { return game.CanTap("Map"); }, 15.f);
    EXPECT_FALSE(MetroManager::Instance().InMetro);
    EXPECT_EQ(CameraManager::Instance().GetCameraMode(), CameraManager::Instance().ActivateModeOnStart);
}

TEST(CityMap, ItZoomsScrollsTakesAMarkAndTheCheatsGoThere) {
    for (const Int2& size : {Int2{1280, 720}, Int2{1024, 768}}) {
        Armed game{{.screenSize = size}};
        MiniMap& map = MiniMap::Instance();
        // A reference, so that each check below reads the size of the moment: 550 when the map
        // opens, 250 when zoomed in, 120 when it is closed.
        const float& view = map.MiniMapCamera->orthographicSize;
        game.Wait(0.3f);
        game.Press(Key::M);
        game.Wait(0.3f);
        EXPECT_EQ(view, 550.f);
        // Two taps on a station would start a ride if the player had come in by the metro. Here
        // time must stay stopped, with the map still open.
        for (int tap = 0; tap < 2; ++tap) game.TapAt(OnTheMap(TheLayout().stations.front().entrance.position));
        EXPECT_EQ(time::Scale(), 0.f) << "no ride from the street";

        for (int turn = 0; turn < 40; ++turn) {
            game.Scroll(1.f);
            game.RunFrames(3);
        }
        game.Wait(0.5f);
        // Forty turns of the wheel bring the view from 550 down to 250 and no further.
        EXPECT_EQ(view, 250.f);
        // The map follows the finger, so a drag of 100 pixels to the right moves its centre to the
        // left, towards negative x.
        game.Drag({500.f, 400.f}, {600.f, 400.f});
        EXPECT_LT(map.Self().Position().x, -40.f);

        const Vec3 park = TheLayout().PlaceNamed("Park").position;
        game.FingerDown(OnTheMap(park));
        // A mark takes a long press: there is none after 100 frames and there is one after 103,
        // while the finger is still down. A change to the length of the press or to the frame time
        // shifts this narrow window.
        game.RunFrames(100);
        EXPECT_FALSE(map.UserMark->IsActive());
        game.RunFrames(3);
        EXPECT_TRUE(map.UserMark->IsActive());
        game.FingerUp();
        game.Press(Key::M);
        game.Wait(0.3f);
        EXPECT_EQ(view, 120.f);

        game.Press(Key::Escape);
        game.Wait(0.3f);
        EXPECT_EQ(game.Shows("Cheats"), platform::IsDevelopmentBuild());
        // Switched on directly and not by its button, which development builds alone show, so that
        // the cheats are tried in other builds too.
        FindComponent<KavoGame::Character::Cheats::CheatManager>()->cheatPanel->SetActive(true);
        // The first cheat needs the mark placed on the park above, and Resume comes last because
        // it ends the pause in which the others are tapped.
        for (const char* cheat : {"Go to my mark", "All weapons", "Money", "Finish the task", "Resume"})
            game.Tap(cheat);
        game.Wait(0.5f);
        EXPECT_LT(Distance(game.Position(), park), 1.5f);
        EXPECT_EQ(game.Weapons().Weapons.size(), content::weapons::Arsenal().size());
        EXPECT_EQ(game.Player().stats.money.Current, 1e6f);
        // No task is marked in this game, so the cheat that finishes one has to say so and do
        // nothing worse.
        EXPECT_TRUE(game.Logged("no marked qwest"));
    }
}

TEST(CityMap, AFingerLiftedWhileTheMapWasClosedPlacesNoMarkWhenItOpensAgain) {
    Armed game;
    const MiniMap& map = MiniMap::Instance();
    game.Wait(0.3f);
    game.Press(Key::M);
    game.Wait(0.3f);
    game.FingerDown(OnTheMap(TheLayout().PlaceNamed("Park").position));
    // About half of the long press that places a mark. The map then closes with the finger down,
    // and the finger is lifted while nobody looks.
    game.RunFrames(50);
    game.Press(Key::M);
    game.Wait(0.3f);
    game.FingerUp();
    game.Press(Key::M);
    // Longer than a whole long press, so a press still counted from before would have placed its
    // mark by now.
    game.RunFrames(150);
    EXPECT_FALSE(map.UserMark->IsActive());
}

TEST(CityMap, APictureOfItIsNamedByItsSceneSizeAndTime) {
    OnFoot game;
    // The clock is fixed, since the name of the picture ends in the date and time. The folder in
    // front of /data may differ, so the end alone is compared.
    game.SetDate(std::chrono::year{2025} / 6 / 2, std::chrono::hours{9});
    EXPECT_THAT(FindComponent<KavoGame::MiniMap::SnapShotForMiniMap>()->SnapshotName(),
                testing::EndsWith("/data/MiniMap/MapsPhotos/MapSnapshot_Game_1024x1024_2025-06-02_09-00-00.png"));
}

TEST(Radio, AStationGoesOnWhileAnotherPlays) {
    OnFoot game{OnFoot::Yard()};
    RadioManager& radio = *RadioManager::Instance;
    SoundSource& speaker = *game::BackgroundMusic::instance->GetAudioSource();
    radio.EnableRadio();
    while (!game.Shows("Groove 88")) radio.NextStation();
    // A known place in the clip, from which the later positions are reckoned.
    speaker.SetPlayPosition(5.f);

    radio.NextStation();
    game.Wait(10.f);
    radio.NextStation();
    radio.NextStation();
    // Three steps on from Groove 88 the round has a silent place, and the fourth step leads to the
    // first station.
    EXPECT_FALSE(speaker.IsPlaying());
    radio.NextStation();
    EXPECT_EQ(speaker.Clip(), radio.RadioStations.front().AudioClips.front());
    // The 5 seconds set above and the 10 spent on another station make 15: the clip ran on
    // unheard.
    EXPECT_NEAR(speaker.PlayPosition(), 15.f, 0.1f);

    // From 15 seconds this wait goes one second past the end, as 15 + length - 14 is length + 1.
    // The next clip should therefore stand at 1.
    game.Wait(speaker.Clip()->Length() - 14.f);
    EXPECT_NEAR(speaker.PlayPosition(), 1.f, 0.2f) << "the next clip, from its start";
}

TEST(LooseThings, ARammedPropFliesAndWhatWasTakenComesBackAfterAWhile) {
    CityWalk game{"Market"};
    const auto packs = [] { return FindComponents<KavoGame::PickUps::HealthPickup>().size(); };
    const Vec3 market = game.Position();
    // Goes far off for the given time, then returns and allows three more seconds for things to
    // reappear around the market.
    const auto leaveAndReturn = [&](float seconds) {
        game.GoTo(TheLayout().PlaceNamed("Runway").position + kRight * 380.f, 0.f);
        game.Wait(seconds);
        game.GoTo(market, 0.f);
        game.Wait(3.f);
    };
    game.Wait(3.f);

    const auto props = FindComponents<PseudoDynamicObject>();
    // Props with another name count as infinitely far, so the nearest bin wins.
    Object& prop = (*std::ranges::min_element(props, {}, [&](auto each) {
                       return each->Self().Name() == "Bin" ? Distance(each->Self().Position(), market) : kInfinity;
                   }))->Self();
    const Pose upright = prop.WorldPose();
    // Starts 1.5 units in front of the bin and flies at it with 10 units a second, so it strikes
    // well within the 0.3 seconds waited below.
    Object& ram = CreateObject("Ram", upright.position + Vec3{0.f, 0.6f, 0.f} + upright.rotation * kForward * 1.5f);
    ram.Add<SphereCollider>(0.3f);
    ram.Add<Body>(1000.f).SetVelocity(upright.rotation * kBack * 10.f);
    game.Wait(0.3f);
    EXPECT_GT(Distance(prop.Position(), upright.position), 0.5f);
    // Out of the way, so that the heavy ball does not lie where the bin must stand again.
    Destroy(ram);

    const std::size_t before = packs();
    // Hurt first, so that the pack has some health to give back.
    game.Player().AddHealth(-50.f);
    const auto all = FindComponents<KavoGame::PickUps::HealthPickup>();
    game.Teleport(
        WithY((*std::ranges::min_element(all, {}, [&](auto each) { return Distance(each->Self().Position(), market); }))
                  ->Self()
                  .Position(),
              market.y));
    game.Wait(0.3f);
    EXPECT_EQ(packs(), before - 1);

    // Eight seconds away are enough for the bin to stand upright again, but not for the pack that
    // was taken. That one is back after the longer absence below.
    leaveAndReturn(8.f);
    EXPECT_TRUE(prop.IsActive() && Near(prop.Position(), upright.position) && Near(prop.Rotation(), upright.rotation));
    EXPECT_EQ(packs(), before - 1);
    leaveAndReturn(55.f);
    EXPECT_EQ(packs(), before);
}

TEST(LooseThings, SomebodyWhoWasKilledStaysAwayAlsoIfItWasWoundedFirst) {
    using KavoGame::Character::CharacterController::DamageType;
    for (const bool woundedFirst : {false, true}) {
        SCOPED_TRACE(woundedFirst);
        Street game;
        const auto gangster = [] { return FindComponent<Street::DummyNPC>(); };
        Object& respawner =
            content::AddRespawner(content::templates::Pedestrian(Street::Person::GangRunner), {kForward * 9.f}).Self();
        respawner.SetActive(true);
        const Street::DummyNPC& first = *gangster();
        Ref<OnFoot::HitEntity> victim = first.Self().Get<OnFoot::HitEntity>();
        game.RunFrames(2);
        if (woundedFirst) {
            victim->OnHit(DamageType::Bullet, game.Player(), 1.f, kZero, kForward);
            game.Wait(0.2f);
            // Once wounded, the deadly shot has to go to the human that the mind now steers, and
            // no longer to the entity of the dummy.
            victim = game.MindOf(first).Human;
        }
        victim->OnHit(DamageType::Bullet, game.Player(), 1000.f, kZero, kForward);

        // Each round first checks that nobody is there. So the second check covers the return
        // after 50 seconds, which must bring no one, and the line after the loop covers the one
        // after 65, which must.
        for (const float seconds : {50.f, 15.f}) {
            EXPECT_FALSE(gangster());
            game.Wait(seconds);
            respawner.SetActive(false).SetActive(true);
        }
        EXPECT_TRUE(gangster());
    }
}

TEST(LooseThings, ARespawnerWhosePoolIsUsedUpBringsNothingUntilThePoolHasSomeAgain) {
    Street game;
    const Template money = content::templates::MoneyPickUp();
    auto& pool = *PoolManager::Instance();
    // Everything the pool has is taken until it answers with nothing. The objects are switched off
    // at once, so that they are not counted among the money lying about.
    std::vector<Ref<Object>> taken;
    while (const Ref<Object> each = pool.GetFromPool(money)) taken.push_back(each->SetActive(false));
    const auto lying = [] { return FindComponents<KavoGame::PickUps::MoneyPickup>().size(); };
    const std::size_t before = lying();
    Object& respawner = content::AddRespawner(money, {kForward * 9.f}).Self();
    respawner.SetActive(true);
    game.RunFrames(2);
    EXPECT_EQ(lying(), before);

    // One object back in the pool must give one pick-up, when the respawner is switched off and on
    // to try again.
    pool.ReturnToPool(taken.back());
    respawner.SetActive(false).SetActive(true);
    game.RunFrames(2);
    EXPECT_EQ(lying(), before + 1);
}

TEST(LooseThings, TheViewClosesInUnderWater) {
    CityWalk game{"Beach"};
    game.Teleport({-420.f, -7.f, 10.f});
    // A reference, which follows the fog as it changes, both on the way into the water and out of
    // it.
    const Fog& fog = Atmosphere::Current().fog;
    const Color water = UnderwaterEffect::Instance->FogColor;
    game.WaitUntil([&] { return fog.end < 30.f; }, 1.f);
    // The fog begins at a quarter of its reach: if it ends at 28, it starts at 7.
    EXPECT_TRUE(fog.color == water && fog.start == fog.end * 0.25f);
    EXPECT_EQ(Camera::Main()->background, Background::Color);
    game.GoTo(TheLayout().PlaceNamed("Beach").position, 0.f);
    EXPECT_FALSE(fog.color == water);
    EXPECT_EQ(Camera::Main()->background, Background::Sky);
}

TEST(Hints, EachShowsOnceUntilTheyAreSwitchedOffAndOn) {
    constexpr std::string_view kTry = "Try it yourself to continue";
    Playtest game{std::string{"Game"}};
    game.WaitForText(kTry);
    EXPECT_EQ(time::Scale(), 1.f);
    Training::TrainingManager& hints = *FindComponent<Training::TrainingManager>();
    const Rect element = hints.StartTrainings.front()->ObjectForActive->ScreenRect();
    for (const Ref<ui::Box>& pointer : hints.Pointers) {
        const Rect frame = pointer->ScreenRect();
        EXPECT_LT(Distance(frame.Center(), element.Center()), 1.f);
        // The frame is 6 percent larger than what it surrounds: 106 by 53 pixels around 100 by 50.
        EXPECT_LT(Distance(frame.Size(), element.Size() * 1.06f), 1.f);
    }
    // The time a key is held adds up over several presses. After 0.6 seconds the hint is still
    // there, and after 1.2 it is done.
    game.Hold(Key::S, 0.6f);
    EXPECT_TRUE(game.Shows(kTry));
    game.Hold(Key::S, 0.6f);
    EXPECT_FALSE(game.Shows(kTry));

    EXPECT_GT(game.WaitForText("Tap anywhere to continue."), 1.5f);
    // A hint that waits for a tap stops the game, unlike the first one, which has to be tried out
    // in running time.
    EXPECT_EQ(time::Scale(), 0.f);
    game.TapAt({640.f, 300.f});
    EXPECT_EQ(time::Scale(), 1.f);

    game.Restart();
    game.WaitForText(kTry);
    // The hints already seen do not return after a restart, and the next in line shows up.
    EXPECT_TRUE(game.ShowsPart("Hold Shift"));
    game.Press(Key::Escape);
    // The switch is tapped twice, off and on, which makes the hints begin again from the first.
    for (const char* control : {"Settings", "Hints switch", "Hints switch"}) {
        game.Wait(0.3f);
        game.Tap(control);
    }
    game.Restart();
    game.WaitForText(kTry);
    EXPECT_TRUE(game.ShowsPart("Run with W"));
}

TEST(Hints, FrameTheButtonsOfARowWhereTheyAreDrawn) {
    Playtest game{std::string{"Game"}};
    game.WaitForText("Try it yourself to continue");
    game.Hold(Key::S, 1.3f);
    game.WaitForText("Tap anywhere to continue.");
    game.TapAt({640.f, 300.f});
    const Training::TrainingManager& hints = *FindComponent<Training::TrainingManager>();
    for (const auto& [words, button, key] :
         {std::tuple{"Hold Shift", "Sprint", Key::LeftShift}, std::tuple{"Space jumps", "Jump", Key::Space}}) {
        game.WaitUntil([&] { return game.ShowsPart(words); }, 5.f);
        ASSERT_TRUE(game.ShowsPart(words));
        Object& pad = *FindObject(button);
        // A point where the button can really be touched. It must lie within the frame, or the
        // hint would point beside the button.
        const Vec2 reached = *ui::ReachablePoint(pad);
        for (const Ref<ui::Box>& pointer : hints.Pointers) {
            const Rect frame = pointer->ScreenRect();
            EXPECT_LT(Distance(frame.Center(), ui::Box::Of(pad).ScreenRect().Center()), 1.f) << button;
            EXPECT_TRUE(frame.Contains(reached)) << button;
        }
        // Doing what the hint asks makes room for the next one, so the pairs above must stay in
        // the order of the hints.
        game.Hold(key, 1.f);
    }
}

TEST(Hints, AThumbReachesTheStickThroughAnInputHintAndSkippingLasts) {
    Playtest game{std::string{"Game"}, {.touchControls = true}};
    game.WaitForText("Try it yourself to continue");
    // The finger goes down on the stick and is dragged 110 pixels, which works only if the hint
    // lets the touch through.
    game.FingerDown({200.f, 170.f});
    game.RunFrames();
    game.FingerMove({200.f, 60.f});
    game.WaitUntil([&] { return !game.ShowsPart("left thumb"); }, 2.f);
    game.FingerUp();

    game.WaitForText("Tap anywhere to continue.");
    game.Tap("No hints");
    EXPECT_EQ(time::Scale(), 1.f);
    game.Restart();
    game.Wait(6.f);
    EXPECT_FALSE(game.CanTap("No hints"));
}

TEST(Hints, AnOnFootHintLeavesWithItsButtonAndComesBackWhenThePlayerIsOnFootAgain) {
    Playtest game{std::string{"Game"}};
    OnFoot::DoWithoutTraffic();
    const Object& player = KavoGame::Character::PlayerInteractionsManager::ScenePlayer()->Self();
    Object& car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(DrivableCar(Car::Saloon))->Self();
    car.SetPositionAndRotation(player.PointToWorld({3.f, 0.f, 3.f}), player.Rotation());
    const Training::TrainingManager& hints = *FindComponent<Training::TrainingManager>();
    // True when the frames are all switched on and centred on the button to within a pixel.
    const auto isFraming = [&](std::string_view button) {
        const Rect pad = ui::Box::Of(*FindObject(button)).ScreenRect();
        return std::ranges::all_of(hints.Pointers, [&](const Ref<ui::Box>& pointer) {
            return pointer->Self().IsActive() && Distance(pointer->ScreenRect().Center(), pad.Center()) < 1.f;
        });
    };
    game.WaitForText("Try it yourself to continue");
    game.Hold(Key::S, 1.3f);
    game.WaitForText("Tap anywhere to continue.");
    game.TapAt({640.f, 300.f});
    game.WaitUntil([&] { return game.ShowsPart("Hold Shift"); }, 5.f);
    // Looked up while the button is on the screen, because the condition below keeps asking about
    // it after it has gone.
    const Ref<Object> sprint = FindObject("Sprint");

    game.WaitUntil([&] { return game.CanTap("GetIn"); });
    game.Press(Key::F);
    int framesWithTheHintOfAHiddenButton = 0;
    game.WaitUntil(
        [&] {
            const bool framed =
                std::ranges::any_of(hints.Pointers, [](const auto& frame) { return frame->Self().IsActive(); });
            const bool drive = game.ShowsPart("Drive with");
            // Counted at every look until the driving hint is there. With Sprint hidden, neither
            // its words may remain nor a frame that belongs to no driving hint.
            if (!sprint->IsActive() && (game.ShowsPart("Hold Shift") || (framed && !drive))) {
                ++framesWithTheHintOfAHiddenButton;
            }
            return drive;
        },
        15.f);
    EXPECT_EQ(framesWithTheHintOfAHiddenButton, 0);
    EXPECT_TRUE(isFraming("GetOut"));

    game.Press(Key::F);
    // The sprint hint was interrupted and not carried out, so it returns once the player has left
    // the car. Holding Shift then completes it.
    game.WaitUntil([&] { return game.ShowsPart("Hold Shift"); }, 8.f);
    EXPECT_TRUE(isFraming("Sprint"));
    game.Hold(Key::LeftShift, 1.f);
    game.WaitUntil([&] { return game.ShowsPart("Space jumps"); }, 5.f);
    EXPECT_TRUE(isFraming("Jump"));
}

}  // namespace
