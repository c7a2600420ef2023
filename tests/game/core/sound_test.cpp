/*
 * Plays sounds in a whole game and judges them by the recorded loudness, by the clips that are
 * audible and by the state of the sources. It covers the volume controls, point sounds taken from
 * the pool, sounds started by animator states, ambient zones around the player, and background
 * music. The scene supplies the pools, the managers, the settings canvas and a player who carries
 * the listener; the tests add hums and zones, move the player along x and let time pass.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/layers.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "content/templates/managers.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/gameplay_utils.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/ambient_sound_point.h"
#include "game/core/sound/animation_sounds.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/core/sound/volume_controls.h"
#include "support/ears.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;
using namespace content;
using namespace KavoGame::GlobalComponent;
using testing::ElementsAre;
using testing::IsEmpty;

void AddVolumeControls() {
    using namespace screens;
    Object& canvas = AddCanvas("Settings");
    auto& volumes = canvas.Add<LocalSoundManager>();
    // Sliding goes to `LocalSoundManager`, while the toggle below acts through the slider it is
    // given, so both controls end up at the same stored volume.
    const Object& slider = Slider("Volume", 0.f)
                               .Add<SoundSliderController>()
                               .OnSlide(volumes, &LocalSoundManager::SetSoundVolume)
                               .Pin(ui::kCenter)
                               .AddTo(canvas);
    Object& toggle = Toggle("Sound", false).Pin(ui::kTop).AddTo(canvas);
    auto& button = toggle.Add<SoundButtonToggle>();
    button.ValueSlider = slider.Get<ui::Slider>();
    toggle.Get<ui::Toggle>()->Changed.Add(button, &SoundButtonToggle::ToggleAction);
}

void BuildScene() {
    Place(templates::Pools());
    Place(templates::PointSounds());
    Place(templates::MusicPlayer());
    AddVolumeControls();

    Object& player = CreateObject("Player").SetTag("Player").SetLayer(layer::kCharacter);
    auto& body = player.Add<KavoGame::Character::CharacterController::Player>();
    // Switched off because the tests place the player themselves.
    body.SetEnabled(false);
    body.SetRootModel(player.AddChild("Model"));
    player.Add<KavoGame::Character::PlayerInteractionsManager>();
    player.Add<SphereCollider>();
    // Kinematic, so that gravity and collisions do not move the player away from where `StandAt`
    // puts it.
    player.Add<Body>().SetKinematic(true);
    player.Add<SoundListener>();
}

class Sounds : public testing::Test {
protected:
    static void AddEngineHum() {
        // Kept inactive while it is put together: the source plays as soon as it is enabled, and
        // by then the controller has to be there and marked as an in-game sound.
        Object& hum = CreateObject("Hum").SetActive(false);
        hum.Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::CarEngine), .looping = true, .playsOnEnable = true});
        hum.Add<BaseSoundController>().IsInGameSound = true;
        hum.SetActive(true);
    }

    float Loudness() {
        Ears ears{play};
        // The first 0.2 s are thrown away so that a change made just before does not colour the
        // second that is measured.
        ears.Listen(0.2f);
        return ears.Listen(1.f).Level();
    }

    // Gives the zone a single ambient sound between the volumes 0.1 and 0.8. Tests of box zones
    // change the type after this returns but before any frame has run.
    static AmbientSoundPoint& AddZone(Object& object, float radius) {
        auto& zone = object.Add<AmbientSoundPoint>();
        zone.SwitchingDistance = radius;
        zone.AmbiantPointPrefab = templates::AmbientSource();
        zone.AmbientPoints = {{.AmbientSound = ClipOf(Sound::Park), .MaxVolume = 0.8f, .MinVolume = 0.1f}};
        return zone;
    }

    // The zones stand at the origin, so `x` is also the distance from their centre. The player
    // jumps there; `seconds` is the time a fade gets.
    void StandAt(float x, float seconds) {
        FindObject("Player")->SetPosition(kRight * x);
        play.Wait(seconds);
    }

    static ui::Slider& VolumeSlider() { return *FindComponent<ui::Slider>(); }

    // Both scenes are built alike, so loading "Menu" differs from "Game" only in the name.
    Playtest play{GameDefinition{.layers = Layers(), .scenes = {{"Game", BuildScene}, {"Menu", BuildScene}}}};
};

TEST_F(Sounds, TheVolumeIsHeardMutedByAPauseAndKeptAcrossARestart) {
    AddEngineHum();
    const float full = Loudness();
    // The later checks divide by this value, so silence here would make them meaningless.
    ASSERT_GT(full, 0.01f);

    VolumeSlider().SetValue(0.4f);
    EXPECT_NEAR(Loudness() / full, 0.4f, 0.05f);
    GameplayUtils::PauseGame();
    EXPECT_LT(Loudness(), 1e-4f);

    // The game is ended while it is paused, so the volume must have been stored when the slider
    // moved, and the pause must not be carried over. The hum is not part of the scene and has to
    // be added again.
    play.Kill();
    play.Restart();
    AddEngineHum();
    EXPECT_NEAR(Loudness() / full, 0.4f, 0.05f);
    EXPECT_EQ(VolumeSlider().Value(), 0.4f);
}

TEST_F(Sounds, TheToggleAndTheSliderFollowEachOther) {
    play.Tap("Sound");
    // The first tap gives zero, so the toggle stood at on by then, although it was built as off.
    EXPECT_EQ(VolumeSlider().Value(), 0.f);
    play.Tap("Sound");
    EXPECT_EQ(VolumeSlider().Value(), 0.5f);

    VolumeSlider().SetValue(0.f);
    EXPECT_FALSE(FindComponent<ui::Toggle>()->IsOn());
    VolumeSlider().SetValue(0.1f);
    EXPECT_TRUE(FindComponent<ui::Toggle>()->IsOn());
    // Raising the slider switches the toggle on, and the toggle must not answer by setting its own
    // 0.5.
    EXPECT_EQ(VolumeSlider().Value(), 0.1f);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.1f);
}

TEST_F(Sounds, PointSoundsComeFromThePoolAndGoBack) {
    PointSoundManager& sounds = *PointSoundManager::Instance();
    sounds.Volume = 0.5f;
    SoundManager::instance().SetSoundValue(0.6f);
    // Appended at the end on purpose: a search by name has to prefer it to an earlier entry called
    // "Hit".
    sounds.AudioClips.push_back({.name = "Hit", .clip = ClipOf(Sound::Kick), .volume = 0.5f});
    sounds.PlaySoundAtPoint(kUp, "Hit");

    const Ref<SoundSource> source = FindObject("PointSound(Clone)")->Get<SoundSource>();
    EXPECT_EQ(source->Clip(), ClipOf(Sound::Kick)) << "the last of that name";
    // The manager's volume, the global one and the clip's own are multiplied: 0.5 * 0.6 * 0.5 =
    // 0.15.
    EXPECT_FLOAT_EQ(source->Volume(), 0.15f);
    EXPECT_EQ(source->Self().Position(), kUp);
    EXPECT_NEAR(play.WaitUntil([&] { return !source->IsRunning(); }), source->Clip()->Length(), 0.03f);

    // Names are compared with their case, so "hit" is unknown, and 40 is no declared type. Each
    // logs one error and plays nothing.
    sounds.PlaySoundAtPoint(kZero, "hit");
    sounds.PlaySoundAtPoint(kZero, TypeOfSound{40});
    EXPECT_EQ(play.TakeError("Wrong sound name") + play.TakeError("Wrong type"), 2);
    for (const auto& member : kMembersOf<TypeOfSound>) sounds.PlaySoundAtPoint(kZero, member.value);
}

TEST_F(Sounds, ATypePicksAmongItsOwnClipsUntilThePoolIsFull) {
    for (int i = 0; i < 120; ++i) PointSoundManager::Instance()->PlaySoundAtPoint(kZero, TypeOfSound::Explosion);
    // A set, because the same clip plays many times over; what counts is that each take of the
    // explosion turned up and no other clip did.
    std::set<Asset<SoundClip>> heard;
    for (const auto source : FindComponents<SoundSource>()) {
        if (source->IsPlaying()) heard.insert(source->Clip());
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(Takes(Sound::Explosion)));
    // The pool stops at 100, so the last 20 of the 120 requests go unheard without failing.
    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount, 100);
}

TEST_F(Sounds, AnAnimatorStatePlaysItsSounds) {
    CreateObject("Jumper").Add<Animator>(StateMachine::Define([](StateMachine& machine) {
        State& landing = machine.Base().Add("Land", Clip{"Land"});
        landing.With<PlaySoundOnAnimation>(ClipOf(Sound::Jump))
            .With<PlaySoundTypeOnAnimation>(TypeOfSound::HardLanding);
    }));
    play.RunFrames(3);
    EXPECT_THAT(audio::AudibleClips(), ElementsAre(ClipOf(Sound::Jump)->Name(), ClipOf(Sound::HardLanding)->Name()));
}

TEST_F(Sounds, ASphereFadesAtItsEdgeAndForAnInnerZoneAndStopsDead) {
    Object& outer = CreateObject("Park");
    // The zone puts its sources under a child of this name, so the spelling has to stay as it is.
    outer.AddChild("AudioSorses");
    const AmbientSoundPoint& park = AddZone(outer, 10.f);
    AddZone(outer.AddChild("Fountain"), 3.f);

    // Just inside the sphere of 10 the sound plays at its minimum. The source is fetched only
    // after this step, since the zone takes one when the player comes near.
    StandAt(9.5f, 3.f);
    const SoundSource& source = *park.AmbientPoints[0].AudioSource;
    EXPECT_EQ(source.Self().Path(), "Park/AudioSorses/Park_0");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), 0.1f);
    StandAt(8.f, 10.f);
    EXPECT_NEAR(source.Volume(), 0.8f, 0.02f);
    // Within 3 units the player is also inside the inner zone, and the outer one sinks to its
    // minimum again instead of stopping.
    StandAt(1.f, 10.f);
    EXPECT_NEAR(source.Volume(), 0.1f, 0.02f);
    // Half a second outside the sphere is enough for silence; there is no fade on the way out,
    // unlike with a box.
    StandAt(10.5f, 0.55f);
    EXPECT_THAT(audio::AudibleClips(), IsEmpty());
}

TEST_F(Sounds, ABoxFadesOutAndAFadeOnceStartedIsNotCancelled) {
    AmbientSoundPoint& hall = AddZone(CreateObject("Hall"), 50.f);
    hall.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    // These are full sizes: the box reaches 15 units to each side along x, so 0 is inside and 20
    // is outside.
    hall.BoxRect = {30.f, 6.f, 12.f};

    StandAt(0.f, 5.f);
    const SoundSource& source = *hall.AmbientPoints[0].AudioSource;
    StandAt(20.f, 1.f);
    // The flag drops on leaving while the source fades on, so `IsPlaing` does not mean that
    // nothing can be heard.
    EXPECT_TRUE(source.IsPlaying() && !hall.IsPlaing);
    // Coming back in does not stop the fade, which pulls against the zone's own fading up, at half its loudness.
    StandAt(0.f, 20.f);
    EXPECT_TRUE(source.IsPlaying() && hall.IsPlaing);
    // 0.45 is the middle between the minimum of 0.1 and the maximum of 0.8.
    EXPECT_NEAR(source.Volume(), 0.45f, 0.1f);

    StandAt(20.f, 15.f);
    EXPECT_FALSE(hall.IsPlaing);
    // Once the fade has had time to end, coming in again starts the sound anew.
    StandAt(0.f, 5.f);
    EXPECT_TRUE(source.IsPlaying() && hall.IsPlaing);
    StandAt(20.f, 15.f);
    EXPECT_FALSE(source.IsPlaying());
    StandAt(37.f, 0.6f);
    EXPECT_FALSE(hall.Self().Get<BoxCollider>()->IsEnabled());
}

TEST_F(Sounds, AZoneThatTheFullPoolLeavesSilentComesAndGoesQuietly) {
    // Uses up all 100 sources of this prefab before the zone can ask for one.
    for (int i = 0; i < 100; ++i) PoolManager::Instance()->GetFromPool<SoundSource>(templates::AmbientSource());
    AmbientSoundPoint& hall = AddZone(CreateObject("Hall"), 50.f);
    hall.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    hall.BoxRect = {30.f, 6.f, 12.f};

    StandAt(0.f, 5.f);
    EXPECT_FALSE(hall.AmbientPoints[0].AudioSource);
    // The zone counts as playing although it has no source, so both entering and leaving must cope
    // with an empty `AudioSource`.
    EXPECT_TRUE(hall.IsPlaing);
    StandAt(20.f, 2.f);
    EXPECT_FALSE(hall.IsPlaing);
    EXPECT_THAT(audio::AudibleClips(), IsEmpty());
}

TEST_F(Sounds, MenuMusicWaitsForThePerformanceTestAndNeverInheritsALoop) {
    // The reference and the source are used across two scene loads, which works only because this
    // object outlives its scene.
    const Ref<BackgroundMusic> music = BackgroundMusic::instance;
    const SoundSource& source = *music->GetAudioSource();
    music->PlayTimeQuestClip();
    EXPECT_TRUE(source.IsPlaying() && source.IsLooping());
    EXPECT_EQ(source.Volume(), 0.5f);

    scenes::Load("Menu");
    play.RunFrames(3);
    // The same source plays the menu music later, so its loop setting has to be cleared and not
    // just the clip stopped.
    EXPECT_FALSE(source.IsPlaying() || source.IsLooping());
    // Each scene places a music player of its own; the newcomer has to give way to the one already
    // there.
    EXPECT_THAT(FindComponents<BackgroundMusic>(), ElementsAre(music));

    // Without this stored value the menu stays silent, as the load above has shown. It is read on
    // loading, hence the second load.
    BaseProfile::StoreValue(true, "PerformanceDetected");
    scenes::Load("Menu");
    play.RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(music->Clips, testing::Contains(source.Clip()));
}

}  // namespace
