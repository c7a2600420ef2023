/*
 * Checks playback at two levels. Some tests look only at the sources' state, their positions and
 * the list of audible clips, and need no sound output. Others record the mix through the ears and
 * judge its level, pitch, balance or smoothness; listening also runs the game for the time
 * recorded, so the order and length of recordings shape what is heard next. Gains are compared as
 * ratios to an earlier recording, and most sounds are plain tones of 440 Hz, so that frequencies
 * can be predicted.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "engine/scene/scene.h"
#include "support/ears.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A level of 80 dB below full scale, low enough to count as nothing heard.
constexpr float kSilence = 1e-4f;

// Channel n carries n times the base frequency, so swapped or mixed-up channels would show.
// Samples are interleaved frame by frame, and the peak of 12000 leaves room below the 16-bit limit
// of 32767.
Waveform Sine(float hertz, float seconds, int channels = 1) {
    Waveform waveform{.framesPerSecond = 32'000, .channels = channels};
    for (int frame = 0; frame < RoundToInt(seconds * 32'000); ++frame) {
        for (int channel = 1; channel <= channels; ++channel)
            waveform.samples.push_back(
                static_cast<std::int16_t>(12'000 * std::sin(2 * std::numbers::pi * hertz * channel * frame / 32'000)));
    }
    return waveform;
}

// The length is given up front, while the samples are made only when the function is called.
Asset<SoundClip> Tone(std::string name = "Tone", float seconds = 1.f) {
    return std::make_shared<SoundClip>(std::move(name), seconds, [=] { return Sine(440.f, seconds); });
}

// Forces looping and playing on enable whatever the settings say, so the hum starts by itself and
// lasts as long as a test needs it.
SoundSource& Hum(SoundSettings settings = {}, Vec3 place = kZero) {
    if (!settings.clip) settings.clip = Tone();
    settings.looping = settings.playsOnEnable = true;
    return CreateObject("Hum", place).Add<SoundSource>(settings);
}

/// The level once a change has taken effect.
float SettledLevel(Ears& ears) {
    ears.Listen(0.06f);
    return ears.Listen(0.1f).Level();
}

TEST(SoundSource, AdvancesByRealTimeAndPitchWithoutADeviceOrSamples) {
    Sandbox game;
    // Loading this clip throws, so the test passes only if playback is timed from the stated
    // length alone.
    const auto clip =
        std::make_shared<SoundClip>("Unread", 1.f, []() -> Waveform { throw std::logic_error("Loaded"); });
    auto& source = CreateObject("Source").Add<SoundSource>(SoundSettings{.clip = clip});
    time::SetScale(0.f);

    source.Play();
    // The frame that starts the sound does not advance it, hence the extra one: 10 * 0.02 s = 0.2
    // s.
    game.RunFrames(1 + 10);
    EXPECT_NEAR(source.PlayPosition(), 0.2f, 1e-4f);
    source.SetPitch(2.f);
    // At double pitch the remaining 0.8 s take 0.4 s.
    EXPECT_NEAR(game.WaitUntil([&] { return !source.IsPlaying(); }), 0.4f, 1e-4f);
    EXPECT_EQ(source.PlayPosition(), 0.f);

    source.SetLooping(true);
    source.SetPlayPosition(0.9f);
    source.Play();
    game.RunFrames(1 + 5);
    // The pitch is still 2, so 5 frames advance by 0.2 s, and 0.9 + 0.2 wraps round to 0.1.
    EXPECT_NEAR(source.PlayPosition(), 0.1f, 1e-4f);
    source.SetPlayPosition(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0.5f);
}

TEST(SoundSource, OverlapsClipsAndStopsWithANewClipOrItsObject) {
    Sandbox game;
    SoundSource& source = Hum();
    source.PlayOnce(Tone("Shot", 0.1f));
    source.PlayOnce(Tone("Echo"));
    source.PlayOnce(nullptr);
    game.RunFrames();
    EXPECT_THAT(audio::AudibleClips(), ElementsAre("Tone", "Shot", "Echo"));
    game.Wait(0.2f);
    EXPECT_THAT(audio::AudibleClips(), ElementsAre("Tone", "Echo")) << "only its own clip loops";

    source.SetClip(Tone("Other"));
    // A new clip stops the source's own sound but not those it plays once.
    EXPECT_THAT(audio::AudibleClips(), ElementsAre("Echo"));

    source.Self().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Self().SetActive(true);
    // Play did nothing while the object was inactive; activating it starts the sound because the
    // hum plays on enable.
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.Self());
    game.RunFrames();
    EXPECT_THAT(audio::AudibleClips(), IsEmpty());
}

TEST(Mix, FollowsPitchAndEveryVolume) {
    Sandbox game;
    Ears ears{game};
    SoundSource& source = Hum({.group = SoundGroup::Music});
    const float full = SettledLevel(ears);
    EXPECT_GT(full, 0.1f);
    source.SetPitch(1.5f);
    EXPECT_NEAR(ears.Listen(1.f).Frequency(), 660.f, 5.f);

    source.SetVolume(0.5f);
    audio::SetVolume(0.5f);
    audio::SetGroupVolume(SoundGroup::Music, 0.5f);
    audio::SetGroupVolume(SoundGroup::Effects, 0.f);
    // The source, master and group volumes multiply: 0.5 * 0.5 * 0.5 = 0.125. Silencing the
    // effects group must not touch a sound in the music group.
    EXPECT_NEAR(SettledLevel(ears) / full, 0.125f, 0.005f);

    source.SetMuted(true);
    EXPECT_LT(SettledLevel(ears), kSilence);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Mix, PlacesSoundsAroundTheListenerEnabledLast) {
    Sandbox game;
    Ears ears{game};
    CreateObject("Near").Add<SoundListener>();
    Object& hum = Hum({.reach = Reach::Point, .nearDistance = 2.f, .farDistance = 200.f}, kRight * 10.f).Self();
    const Recording onTheRight = ears.Listen(0.2f);
    EXPECT_GT(onTheRight.RightLevel(), 3.f * onTheRight.LeftLevel());

    Object& turned = CreateObject("Turned").LookAt(kBack);
    turned.Add<SoundListener>();
    ears.Listen(0.06f);
    const Recording onTheLeft = ears.Listen(0.2f);
    EXPECT_GT(onTheLeft.LeftLevel(), 3.f * onTheLeft.RightLevel());

    turned.SetActive(false);
    hum.SetPosition(kRight * 20.f);
    // With the turned listener inactive the first one hears again. Twice the distance, 20 m
    // instead of 10 m, halves the level.
    EXPECT_NEAR(SettledLevel(ears) / onTheRight.Level(), 0.5f, 0.05f);
    hum.SetPosition(kRight * 200.f);
    EXPECT_LT(SettledLevel(ears), kSilence);

    // The hum is silent at its far distance by now, so it cannot upset the balance measured here.
    audio::PlayAt(Tone(), kLeft * 30.f);
    const Recording atAPoint = ears.Listen(0.2f);
    EXPECT_GT(atAPoint.LeftLevel(), 2.f * atAPoint.RightLevel());
}

TEST(Mix, RaisesThePitchOfWhatApproaches) {
    struct Approach final : Component {
        void OnFrame() override { Self().Move(kBack * 34.3f * time::Delta()); }
    };
    Sandbox game;
    Ears ears{game};
    Hum({.reach = Reach::Point, .doppler = 1.f}, kForward * 80.f).Self().Add<Approach>();
    ears.Listen(0.5f);
    // At 34.3 m/s, a tenth of the speed of sound, the pitch rises to 440 / 0.9, about 489 Hz. In
    // 1.5 s the source covers some 51 of its 80 m, so it is still approaching when the recording
    // ends.
    EXPECT_NEAR(ears.Listen(1.f).Frequency(), 440.f / 0.9f, 3.f);
}

TEST(Mix, TheApplicationsPauseIsSilentKeepsThePositionAndDoesNotClick) {
    Sandbox game;
    Ears ears{game};
    SoundSource& source = Hum({.pitch = 1.03f});
    const Recording steady = ears.Listen(0.2f);
    const float position = source.PlayPosition();

    game.Host().status = Host::Status::Unattended;
    const Recording fadeOut = ears.Listen(0.04f);
    EXPECT_LT(ears.Listen(0.3f).Peak(), kSilence);
    // The position is the one from before the fade out, so the fade itself does not use up any of
    // the clip.
    EXPECT_EQ(source.PlayPosition(), position);
    game.Host().status = Host::Status::Attended;
    const Recording fadeIn = ears.Listen(0.06f);

    EXPECT_NEAR(SettledLevel(ears), steady.Level(), 0.01f);
    // A click is a leap between neighbouring samples, so the steady tone's own largest jump serves
    // as the measure.
    EXPECT_LT(fadeOut.LargestJump(), 1.2f * steady.LargestJump());
    EXPECT_LT(fadeIn.LargestJump(), 1.2f * steady.LargestJump());
}

TEST(Mix, ACrowdOfSoundsDropsTheQuietestButNeverTheMusicAndDoesNotClip) {
    Sandbox game;
    Ears ears{game};
    Hum({.clip = Tone("Music"), .volume = 0.05f, .group = SoundGroup::Music});
    Hum({.clip = Tone("Whisper"), .volume = 0.1f});
    const auto shot = Tone("Shot", 0.3f);
    for (int i = 0; i < 100; ++i) audio::PlayAt(shot, kZero);

    EXPECT_LE(ears.Listen(0.2f).Peak(), 1.01f);
    EXPECT_EQ(std::ssize(audio::AudibleClips()), audio::kMostVoices);
    EXPECT_THAT(audio::AudibleClips(), Contains("Music"));
    // Whisper is louder than the music and still gives way, so it is the group that protects the
    // music, not its level.
    EXPECT_THAT(audio::AudibleClips(), Not(Contains("Whisper")));
    ears.Listen(0.2f);
    // The shots are over after 0.3 s, and the whisper is heard again: a dropped sound plays on
    // unheard instead of being stopped.
    EXPECT_THAT(audio::AudibleClips(), ElementsAre("Music", "Whisper"));
}

TEST(Wav, ReadsBackWhatItWroteAndRefusesTheRest) {
    const Waveform original = Sine(300.f, 0.123f, 2);
    const std::string exact = wav::Encode(original, wav::Packing::Exact);
    const std::string compact = wav::Encode(original, wav::Packing::Compact);
    EXPECT_EQ(wav::Decode(exact).samples, original.samples);
    EXPECT_LT(compact.size(), exact.size() * 0.28);
    // The header alone is enough to tell the exact length.
    EXPECT_EQ(wav::Seconds(compact.substr(0, wav::kHeaderBytes)), original.Seconds());

    const Waveform unpacked = wav::Decode(compact);
    // Asserted, not just expected, because the loop below indexes both lists by the length of one.
    ASSERT_EQ(unpacked.samples.size(), original.samples.size());
    for (std::size_t i = 0; i < original.samples.size(); ++i)
        ASSERT_NEAR(unpacked.samples[i], original.samples[i], 600);

    for (const std::string& damaged :
         {exact.substr(0, 900), compact.substr(0, compact.size() - 1), std::string(99, 'x')})
        EXPECT_THROW(wav::Decode(damaged), std::runtime_error);
}

TEST(SoundClip, AMissingFileIsReportedAndSilent) {
    Sandbox game;
    EXPECT_FALSE(Hum({.clip = SoundClip::FromFile("Lost", "no/such.wav")}).IsPlaying());
    EXPECT_EQ(game.TakeError("no/such.wav"), 1);
}

}  // namespace
