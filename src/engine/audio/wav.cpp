/*
 * Writes a `Waveform` as a header and sample data, and reads it back. Exact data are the samples
 * as they lie in memory. Compact data go through `Pack` and `Unpack`, which run the same
 * `Follower` arithmetic, so the decoder arrives at the very samples that the encoder reckoned
 * with. `Decode`, `Seconds` and `FileBytes` all begin with `ReadHeader`, which throws on a form it
 * does not know.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/storage/binary.h"

namespace engine::wav {
namespace {

using Tag = std::array<char, 4>;

constexpr std::uint16_t kExactFormat = 0x01;
constexpr std::uint16_t kCompactFormat = 0x02;

// The compact form predicts each sample from the two before it, and stores a 4-bit correction. A block starts with the
// rule, the step and two whole samples for each channel; the corrections follow, with the channels taking turns.
constexpr std::size_t kBlockBytesPerChannel = 256;
constexpr std::size_t kWholeFrames = 2;
// Of a channel's 256 bytes, 7 hold the rule (1), the step (2) and two whole samples (4). The other
// 249 hold 498 corrections, which with the two whole frames makes 500.
constexpr std::size_t kFramesPerBlock = 500;

/// The weights of the last two samples in a prediction, in 256ths.
struct Rule {
    std::int16_t last;
    std::int16_t beforeLast;

    int Predict(int lastSample, int sampleBefore) const { return (lastSample * last + sampleBefore * beforeLast) >> 8; }
};
// A block stores an index into this list, and decoding uses this list, not the copy in the header,
// so changing its order or weights would alter how existing files sound. {512, -256} goes on in a
// straight line: after 90 and 100 it predicts (100 * 512 - 90 * 256) >> 8 = 110.
constexpr std::array<Rule, 7> kRules{{{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// Written and read as raw bytes, so the order and width of the fields are the file's layout.
// `formatBytes` counts from `format` through `padding`, and `extraBytes` from `framesPerBlock`
// through `padding`.
struct Header {
    Tag fileTag{'R', 'I', 'F', 'F'};
    std::uint32_t fileBytes = 0;
    Tag kindTag{'W', 'A', 'V', 'E'};
    Tag formatTag{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 52;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerBlock = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraBytes = 34;
    std::uint16_t framesPerBlock = 0;
    std::uint16_t ruleCount = kRules.size();
    std::array<Rule, kRules.size()> rules = kRules;
    std::uint16_t padding = 0;
    Tag countTag{'f', 'a', 'c', 't'};
    std::uint32_t countBytes = 4;
    std::uint32_t frameCount = 0;
    Tag dataTag{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};
static_assert(sizeof(Header) == kHeaderBytes);

/// Follows one channel in steps whose size adapts to it. The encoder and the decoder each run one, and they stay equal.
struct Follower {
    /// How a correction of each size changes the step, in 256ths.
    static constexpr std::array<int, 9> kStepChange{230, 230, 230, 230, 307, 409, 512, 614, 768};
    // `Approach` divides by the step, and a step of 0 could never grow again.
    static constexpr int kSmallestStep = 16;

    std::uint8_t rule = 0;
    std::int16_t step = 512;  // ready for a loop that starts loud
    std::int16_t last = 0;
    std::int16_t beforeLast = 0;

    int Prediction() const { return kRules[rule].Predict(last, beforeLast); }

    /// `correction` is in -8..7.
    std::int16_t Follow(int correction) {
        const int sample = std::clamp(Prediction() + correction * step, INT16_MIN, INT16_MAX);
        beforeLast = std::exchange(last, static_cast<std::int16_t>(sample));
        // Corrections of up to 3 either way shrink the step and larger ones widen it: from 512, a
        // 1 leads to 460 and a -8 to 1536.
        step = static_cast<std::int16_t>(
            std::clamp(kStepChange[std::abs(correction)] * step >> 8, kSmallestStep, INT16_MAX));
        return last;
    }

    int Approach(int target) {
        const int miss = target - Prediction();
        // Division drops the fraction, so half a step is added in the direction of the miss to
        // round to the nearest: at step 512, a miss of 700 gives 1 and one of -800 gives -2.
        const int correction = std::clamp((miss + (miss < 0 ? -step : step) / 2) / step, -8, 7);
        // Moves on to the decoded sample, not to `target`, so the next prediction starts from what
        // the decoder will have and errors do not pile up.
        Follow(correction);
        return correction;
    }
};

/// Calls `visit` for each field at the start of a block, in the order of the file.
template <class Visit>
void VisitBlockStart(std::span<Follower> followers, Visit visit) {
    for (Follower& follower : followers) visit(follower.rule);
    for (const auto field : {&Follower::step, &Follower::last, &Follower::beforeLast}) {
        for (Follower& follower : followers) visit(follower.*field);
    }
}

/// The rule that predicts best for the channel with which `block` begins.
std::uint8_t BestRule(std::span<const std::int16_t> block, std::size_t channels) {
    // Judged by the original samples, not the decoded ones. In silence all rules tie at 0, and
    // `min_element` takes the first.
    const auto totalMiss = [&](Rule rule) {
        int total = 0;
        for (std::size_t i = kWholeFrames * channels; i < block.size(); i += channels)
            total += std::abs(block[i] - rule.Predict(block[i - channels], block[i - 2 * channels]));
        return total;
    };
    std::array<int, kRules.size()> misses;
    std::ranges::transform(kRules, misses.begin(), totalMiss);
    return static_cast<std::uint8_t>(std::ranges::min_element(misses) - misses.begin());
}

std::size_t InWholeBlocks(std::size_t sampleCount, std::size_t channels) {
    const std::size_t perBlock = kFramesPerBlock * channels;
    return (sampleCount + perBlock - 1) / perBlock * perBlock;
}

std::string Pack(std::vector<std::int16_t> samples, std::size_t channels) {
    // Fills the last block with silence. `frameCount` in the header keeps the true length, to
    // which `Unpack` cuts the result.
    samples.resize(InWholeBlocks(samples.size(), channels));
    std::vector<Follower> followers(channels);
    BinaryWriter writer;
    for (std::size_t start = 0; start < samples.size(); start += kFramesPerBlock * channels) {
        const std::span block{&samples[start], kFramesPerBlock * channels};
        for (std::size_t channel = 0; channel < channels; ++channel) {
            Follower& follower = followers[channel];
            // The block starts with the older frame, so `last` comes from the second. The step
            // carries over from the block before, while the rule is chosen anew.
            follower = {BestRule(block.subspan(channel), channels), follower.step, block[channels + channel],
                        block[channel]};
        }
        VisitBlockStart(followers, [&](auto field) { writer.Write(field); });
        // In mono, `front` and `back` are the same follower, so the high half must be done first;
        // in stereo they are left and right.
        for (std::size_t i = kWholeFrames * channels; i < block.size(); i += 2) {
            const int high = followers.front().Approach(block[i]);
            const int low = followers.back().Approach(block[i + 1]);
            writer.Write(static_cast<std::int8_t>(high << 4 | (low & 0xF)));
        }
    }
    return writer.Bytes();
}

std::vector<std::int16_t> Unpack(BinaryReader& reader, std::size_t sampleCount, std::size_t channels) {
    std::vector<std::int16_t> samples(InWholeBlocks(sampleCount, channels));
    std::vector<Follower> followers(channels);
    for (std::size_t start = 0; start < samples.size(); start += kFramesPerBlock * channels) {
        const std::span block{&samples[start], kFramesPerBlock * channels};
        VisitBlockStart(followers, [&]<class Field>(Field& field) { field = reader.Read<Field>(); });
        for (std::size_t channel = 0; channel < channels; ++channel) {
            // The rule comes from the file and is an index into `kRules` as soon as `Follow` runs,
            // so it is checked first.
            if (followers[channel].rule >= kRules.size()) throw std::runtime_error("The sound is damaged");
            block[channel] = followers[channel].beforeLast;
            block[channels + channel] = followers[channel].last;
        }
        for (std::size_t i = kWholeFrames * channels; i < block.size(); i += 2) {
            const auto pair = reader.Read<std::int8_t>();
            block[i] = followers.front().Follow(pair >> 4);
            // Shifting up and narrowing brings the sign bit of the low half to the top, and the
            // shift down spreads it: 0x3E becomes 0xE0, then -2.
            block[i + 1] = followers.back().Follow(static_cast<std::int8_t>(pair << 4) >> 4);
        }
    }
    samples.resize(sampleCount);
    return samples;
}

std::string BytesOf(std::span<const std::int16_t> samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size_bytes()};
}

Header ReadHeader(BinaryReader& reader) {
    const auto header = reader.Read<Header>();
    const bool isOurs = header.fileTag == Header{}.fileTag && header.dataTag == Header{}.dataTag &&
                        (header.format == kExactFormat || header.format == kCompactFormat) &&
                        (header.channels == 1 || header.channels == 2) && header.framesPerSecond > 0;
    if (!isOurs) throw std::runtime_error("This is not a baked sound");
    return header;
}

}  // namespace

std::string Encode(const Waveform& waveform, Packing packing) {
    const bool exact = packing == Packing::Exact;
    const std::string data = exact ? BytesOf(waveform.samples) : Pack(waveform.samples, waveform.channels);

    Header header;
    header.format = exact ? kExactFormat : kCompactFormat;
    header.channels = static_cast<std::uint16_t>(waveform.channels);
    header.framesPerSecond = static_cast<std::uint32_t>(waveform.framesPerSecond);
    header.bitsPerSample = exact ? 16 : 4;
    header.framesPerBlock = exact ? 1 : kFramesPerBlock;
    header.bytesPerBlock = header.channels * (exact ? sizeof(std::int16_t) : kBlockBytesPerChannel);
    // Multiplies first, since 256 / 500 would be 0: compact mono at 48,000 frames a second gives
    // 24,576.
    header.bytesPerSecond = header.framesPerSecond * header.bytesPerBlock / header.framesPerBlock;
    header.frameCount = static_cast<std::uint32_t>(waveform.FrameCount());
    header.dataBytes = static_cast<std::uint32_t>(data.size());
    // A RIFF size leaves out the 8 bytes before `kindTag`.
    header.fileBytes = header.dataBytes + sizeof header - offsetof(Header, kindTag);

    BinaryWriter writer;
    writer.Write(header);
    return writer.Bytes() + data;
}

Waveform Decode(std::string_view bytes) {
    BinaryReader reader{bytes};
    const Header header = ReadHeader(reader);
    const std::string_view data = bytes.substr(kHeaderBytes);
    const std::size_t sampleCount = std::size_t{header.frameCount} * header.channels;
    const bool exact = header.format == kExactFormat;
    // Tested before a buffer is sized by `frameCount`. Compact data take 256 bytes for 500
    // samples, so half a byte each is a lower bound.
    if (data.size() < (exact ? sampleCount * 2 : sampleCount / 2)) throw std::runtime_error("The sound is cut short");

    Waveform waveform{static_cast<int>(header.framesPerSecond), header.channels};
    if (exact) {
        waveform.samples.resize(sampleCount);
        data.copy(reinterpret_cast<char*>(waveform.samples.data()), sampleCount * sizeof(std::int16_t));
    } else {
        waveform.samples = Unpack(reader, sampleCount, header.channels);
    }
    return waveform;
}

float Seconds(std::string_view bytes) {
    BinaryReader reader{bytes};
    const Header header = ReadHeader(reader);
    // `ReadHeader` has refused a rate of 0, so this division has a result.
    return static_cast<float>(header.frameCount) / static_cast<float>(header.framesPerSecond);
}

std::size_t FileBytes(std::string_view header) {
    BinaryReader reader{header};
    return kHeaderBytes + ReadHeader(reader).dataBytes;
}

}  // namespace engine::wav
