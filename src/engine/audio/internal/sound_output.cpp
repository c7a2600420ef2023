#include "engine/audio/internal/sound_output.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine::detail {
namespace {

/// Longer than a device takes between two mixes, in the first of which it ramps a changed gain.
constexpr float kFadeSeconds = 0.1f;
/// Counted in OpenAL Soft's list. Its default, linear, adds a metallic edge to a pitched engine.
constexpr ALint kCubicResampler = 2;

/// On a machine without sound, each driver that OpenAL tries complains at length on the terminal, where one line of
/// ours says all that a player needs. Setting ALSOFT_LOGLEVEL lets them speak.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int terminal = std::getenv("ALSOFT_LOGLEVEL") ? -1 : dup(STDERR_FILENO);
    if (terminal < 0) return alcOpenDevice(nullptr);

    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    std::unique_ptr<SoundOutput> output = Open(OpenDefaultDeviceQuietly(), attributes);
    if (!output) log::Warning("There is no sound device, so the game runs silent");
    return output;
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int framesPerSecond) {
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, framesPerSecond,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<SoundOutput> SoundOutput::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::unique_ptr<SoundOutput>{new SoundOutput{context}};
    alcCloseDevice(device);
    return nullptr;
}

SoundOutput::SoundOutput(ALCcontext* openContext) : context(openContext) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    }
}

SoundOutput::~SoundOutput() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundOutput::Voice SoundOutput::Begin(const Asset<SoundClip>& clip, float seconds, const VoiceSettings& settings) {
    const auto channel = std::ranges::min_element(channels, {}, [](const Channel& candidate) {
        return std::tuple{candidate.state, candidate.fadeSecondsLeft};
    });
    const auto voice = static_cast<Voice>(channel - channels.begin());
    channel->state = State::Sounding;

    alSourceStop(channel->source);
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(channel->source, AL_SEC_OFFSET, seconds);
    Adjust(voice, settings);
    // Entering in the middle of a wave would click, so it starts silent, and the next adjustment ramps it up.
    if (seconds > 0.f) alSourcef(channel->source, AL_GAIN, 0.f);
    alSourcePlay(channel->source);
    return voice;
}

void SoundOutput::Adjust(Voice voice, const VoiceSettings& settings) {
    const ALuint source = channels[voice].source;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.looping);
    alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);  // OpenAL looks down -z
    alSourcef(source, AL_SOURCE_RADIUS, settings.radius);
}

void SoundOutput::Release(Voice voice) {
    Channel& channel = channels[voice];
    alSourcef(channel.source, AL_GAIN, 0.f);
    channel.state = State::Fading;
    channel.fadeSecondsLeft = kFadeSeconds;
}

void SoundOutput::Update(float realSeconds) {
    for (Channel& channel : channels) {
        if (channel.state != State::Fading) continue;
        if (channel.fadeSecondsLeft <= 0.f) {
            alSourceStop(channel.source);
            channel.state = State::Free;
        }
        channel.fadeSecondsLeft -= realSeconds;  // afterwards: one long frame must not end a fade that it began
    }
}

void SoundOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(alcGetContextsDevice(context), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

ALuint SoundOutput::BufferOf(const Asset<SoundClip>& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        const Waveform waveform = clip->Load();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     waveform.samples.data(), static_cast<ALsizei>(std::span{waveform.samples}.size_bytes()),
                     waveform.framesPerSecond);
    }
    return entry->second;
}

}  // namespace engine::detail
