/*
 * Moves every playback on by the frame's time, works out its gain and pitch, and shares out a
 * limited number of voices. An update must keep that order: the choice reads the mix just made,
 * and the voices are driven from the contenders just chosen. A playback that loses its voice still
 * keeps time and may win one again later. Whatever stops, pauses or outranks a playback goes
 * through Silence, so its voice is given back first.
 */
#include "engine/audio/internal/mixer.h"

#include <algorithm>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

constexpr float kQuietestGain = 0.001f;
constexpr float kLowestPitch = 0.02f;
/// A sound that has a voice keeps it until another is this much louder, so that two equals do not take turns.
constexpr float kIncumbentAdvantage = 1.25f;

constexpr float kSpeedOfSound = 343.f;
constexpr float kJumpSpeed = 150.f;        // anything faster was put in a new place, and did not travel there
constexpr float kDopplerSmoothing = 0.1f;  // seconds
constexpr float kLargestDopplerShift = 0.3f;

const SoundSettings& SettingsOf(const Playback& playback) {
    static const SoundSettings kLeftAtAPoint{.reach = Reach::Point};
    static const SoundSettings kEverywhere{.reach = Reach::Everywhere};
    if (playback.source) return playback.source->Settings();
    return playback.isEverywhere ? kEverywhere : kLeftAtAPoint;
}

bool Loops(const Playback& playback) {
    return playback.isOwnClip && SettingsOf(playback).looping;
}

/// False once the clip has run out.
bool Advance(Playback& playback, float realSeconds) {
    constexpr double kTolerance = 1e-5;  // a clip of 0.3 s ends after fifteen frames of 0.02 s, not sixteen
    // Only the set pitch moves the clock, so at pitch 2 a frame of 0.02 s counts as 0.04 s. The
    // Doppler shift alters the voice alone.
    if (playback.hasBegun) playback.seconds += realSeconds * SettingsOf(playback).pitch;
    const double length = playback.clip->Length();
    if (Loops(playback)) playback.seconds = std::fmod(playback.seconds, length);
    return Loops(playback) || playback.seconds + kTolerance < length;
}

// With near 2, far 10 and a distance of 6, an area gives 0.5 and a point 2/6 * 0.75 = 0.25. The
// two early returns also keep equal near and far distances, or a distance of 0, from dividing by
// zero.
float GainAt(float distance, const SoundSettings& settings) {
    if (distance >= settings.farDistance) return 0.f;
    if (distance <= settings.nearDistance) return 1.f;
    const float along = InverseLerp(settings.nearDistance, settings.farDistance, distance);
    return settings.reach == Reach::Area ? 1.f - along : settings.nearDistance / distance * (1.f - Square(along));
}

// The new distance is stored even after a jump, which leaves the speed as it was. In a frame of
// 0.02 s, a change of 3 m or more is a jump. The strict comparison also turns away a frame of no
// length, which would divide by zero.
void TrackDistance(Playback& playback, float distance, float realSeconds) {
    const float closedIn = std::exchange(playback.distance, distance) - distance;
    if (playback.hasBegun && std::abs(closedIn) < kJumpSpeed * realSeconds)
        playback.approachSpeed = Lerp(playback.approachSpeed, closedIn / realSeconds, realSeconds / kDopplerSmoothing);
}

float DopplerFactor(float approachSpeed) {
    return 1.f / (1.f - Clamp(approachSpeed / kSpeedOfSound, -kLargestDopplerShift, kLargestDopplerShift));
}

// Music goes before everything else, however quiet. Otherwise a heard sound of gain 0.4 counts as
// 0.5 and holds out against a newcomer of 0.45.
bool HasBetterClaim(const Playback* a, const Playback* b) {
    const auto claim = [](const Playback* playback) {
        const bool isMusic = SettingsOf(*playback).group == SoundGroup::Music;
        const float loudness = playback->mix.gain * (playback->isHeard ? kIncumbentAdvantage : 1.f);
        return std::tuple{isMusic, loudness, playback};  // one array holds them by age, so the newer wins a tie
    };
    return claim(a) > claim(b);
}

}  // namespace

Mixer& Mixer::Get() {
    static PerRun<Mixer> mixer;
    return *mixer;
}

// An empty clip would never loop properly, as its time is taken modulo its length. Adding can move
// the array, so pointers into it do not outlast this call.
void Mixer::Start(Playback playback) {
    if (playback.clip && playback.clip->Length() > 0.f) playbacks.push_back(std::move(playback));
}

// Calls the test once for each playback, which matters because the test in Update moves time on. A
// null clip marks what is to go, and erasing keeps the rest in order of age.
template <class Test>
void Mixer::StopIf(Test test) {
    for (Playback& playback : playbacks) {
        if (!test(playback)) continue;
        Silence(playback);
        playback.clip = nullptr;
    }
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.clip; });
}

void Mixer::StopOwnClip(const SoundSource& source) {
    StopIf([&](const Playback& playback) { return playback.source == &source && playback.isOwnClip; });
}

void Mixer::StopAll(const SoundSource& source) {
    StopIf([&](const Playback& playback) { return playback.source == &source; });
}

bool Mixer::IsPlaying(const SoundSource& source) const {
    return std::ranges::find(playbacks, &source, &Playback::source) != playbacks.end();
}

const Playback* Mixer::OwnClipOf(const SoundSource& source) const {
    for (const Playback& playback : playbacks) {
        if (playback.source == &source && playback.isOwnClip) return &playback;
    }
    return nullptr;
}

void Mixer::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    for (Playback& playback : playbacks) {
        Silence(playback);
        playback.hasBegun = false;  // the frame that spans the pause must not count
    }
}

// A voice means something only to the output that gave it, so all are given back before that
// output is destroyed. The next update begins them anew in its successor.
void Mixer::SetOutput(std::unique_ptr<SoundOutput> value) {
    for (Playback& playback : playbacks) Silence(playback);
    output = std::move(value);
}

void Mixer::Update(float realSeconds) {
    if (paused) return;
    // The listener enabled last wins; with none left, the ears stay where they were.
    if (!listeners.empty()) ears = listeners.back()->Self().WorldPose();

    StopIf([&](Playback& playback) { return !Advance(playback, realSeconds); });
    for (Playback& playback : playbacks) {
        Mix(playback, realSeconds);
        // Set only after Mix, which has no earlier distance to compare with on the first frame.
        playback.hasBegun = true;
    }
    ChooseWhatIsHeard();
    if (output) DriveVoices(realSeconds);
}

void Mixer::Mix(Playback& playback, float realSeconds) const {
    const SoundSettings& settings = SettingsOf(playback);
    const float groupVolume = groupVolumes[static_cast<std::size_t>(settings.group)];
    VoiceSettings& mix = playback.mix;
    // The clamp comes before the group's volume: 2 * 0.8 counts as 1, so a group at 0.5 yields
    // 0.5, not 0.8.
    mix = {.gain = settings.muted ? 0.f : Clamp01(playback.volume * settings.volume) * groupVolume * volume,
           .pitch = settings.pitch,
           .looping = Loops(playback)};
    if (settings.reach == Reach::Everywhere) return;

    if (playback.source) playback.place = playback.source->Self().Position();
    mix.offset = Inverse(ears.rotation) * (playback.place - ears.position);
    mix.radius = settings.nearDistance;
    TrackDistance(playback, Length(mix.offset), realSeconds);
    mix.gain *= GainAt(playback.distance, settings);
    mix.pitch *= DopplerFactor(playback.approachSpeed * settings.doppler);
}

void Mixer::ChooseWhatIsHeard() {
    contenders.clear();
    for (Playback& playback : playbacks) {
        if (playback.mix.gain >= kQuietestGain && playback.mix.pitch >= kLowestPitch) {
            contenders.push_back(&playback);
        } else {
            Silence(playback);
        }
    }
    if (contenders.size() > audio::kMostVoices) {
        const auto losers = contenders.begin() + audio::kMostVoices;
        // Only parts the best from the rest, without sorting either. The losers give up their
        // voices before DriveVoices begins new ones, which keeps within the output's limit.
        std::ranges::nth_element(contenders, losers, HasBetterClaim);
        std::for_each(losers, contenders.end(), [this](Playback* loser) { Silence(*loser); });
        contenders.erase(losers, contenders.end());
    }
    for (Playback* winner : contenders) winner->isHeard = true;
}

void Mixer::DriveVoices(float realSeconds) {
    output->Update(realSeconds);
    for (Playback* playback : contenders) {
        if (playback->voice) {
            output->Adjust(*playback->voice, playback->mix);
        } else {
            playback->voice = output->Begin(playback->clip, static_cast<float>(playback->seconds), playback->mix);
        }
    }
}

// Does no harm to a playback without a voice. Where there is a voice there is an output, since
// only DriveVoices begins one and SetOutput takes them all back.
void Mixer::Silence(Playback& playback) {
    if (playback.voice) output->Release(*playback.voice);
    playback.voice.reset();
    playback.isHeard = false;
}

}  // namespace engine::detail
