#include "engine/audio/wav.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/storage/binary.h"

namespace engine::wav {
namespace {

using Tag = std::array<char, 4>;

constexpr std::uint16_t kExactFormat = 0x01;
constexpr std::uint16_t kCompactFormat = 0x11;

// In the compact form a block has, for each channel in turn, a word with the first sample and the predictor's state,
// and then, again taking turns, words of eight 4-bit codes.
constexpr std::size_t kCodesPerWord = 8;
constexpr std::size_t kWordsPerBlock = 64;
constexpr std::size_t kFramesPerBlock = 1 + (kWordsPerBlock - 1) * kCodesPerWord;

struct Header {
    Tag fileTag{'R', 'I', 'F', 'F'};
    std::uint32_t fileBytes = 0;
    Tag kindTag{'W', 'A', 'V', 'E'};
    Tag formatTag{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 20;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerBlock = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraBytes = 2;
    std::uint16_t framesPerBlock = 0;
    Tag countTag{'f', 'a', 'c', 't'};
    std::uint32_t countBytes = 4;
    std::uint32_t frameCount = 0;
    Tag dataTag{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};
static_assert(sizeof(Header) == kHeaderBytes);

/// Follows a signal in steps whose size adapts to it. The encoder and the decoder each run one, and they stay equal.
struct Predictor {
    static constexpr std::array<int, 8> kLevelChange{-1, -1, -1, -1, 2, 4, 6, 8};
    static constexpr std::array<int, 89> kSteps{
        7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
        31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
        130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
        544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
        2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
        9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
    static constexpr int kTopLevel = kSteps.size() - 1;
    static constexpr std::uint32_t kDown = 8;
    static constexpr int kLargestMove = 7;

    int sample = 0;
    int level = 0;

    std::int16_t Follow(std::uint32_t code) {
        const int size = static_cast<int>(code) & kLargestMove;
        const int move = (2 * size + 1) * kSteps[level] / 8;
        sample = std::clamp(code & kDown ? sample - move : sample + move, INT16_MIN, INT16_MAX);
        level = std::clamp(level + kLevelChange[size], 0, kTopLevel);
        return static_cast<std::int16_t>(sample);
    }

    std::uint32_t Approach(int target) {
        const int size = std::min(std::abs(target - sample) * 4 / kSteps[level], kLargestMove);
        const std::uint32_t code = static_cast<std::uint32_t>(size) | (target < sample ? kDown : 0);
        Follow(code);
        return code;
    }
};

std::size_t BlockCount(std::size_t frameCount) {
    return (frameCount + kFramesPerBlock - 1) / kFramesPerBlock;
}

std::vector<std::uint32_t> Pack(const Waveform& waveform) {
    const std::size_t channels = waveform.channels;
    const std::size_t frameCount = waveform.FrameCount();
    std::vector<std::uint32_t> words(BlockCount(frameCount) * kWordsPerBlock * channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        Predictor predictor{.level = Predictor::kTopLevel / 2};  // ready for a loop that starts loud
        std::size_t frame = 0;
        const auto next = [&] { return waveform.samples[std::min(frame++, frameCount - 1) * channels + channel]; };
        for (std::size_t index = 0; index < words.size() / channels; ++index) {
            std::uint32_t& word = words[index * channels + channel];
            if (index % kWordsPerBlock == 0) {
                predictor.sample = next();
                word = static_cast<std::uint16_t>(predictor.sample) | static_cast<std::uint32_t>(predictor.level) << 16;
            } else {
                for (std::size_t i = 0; i < kCodesPerWord; ++i) word |= predictor.Approach(next()) << 4 * i;
            }
        }
    }
    return words;
}

std::vector<std::int16_t> Unpack(BinaryReader& reader, std::size_t frameCount, std::size_t channels) {
    std::vector<std::int16_t> samples(BlockCount(frameCount) * kFramesPerBlock * channels);
    std::array<Predictor, 2> predictors;
    for (std::size_t at = 0; at < samples.size();) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const auto word = reader.Read<std::uint32_t>();
            samples[at] = static_cast<std::int16_t>(word);
            predictors[channel] = {samples[at++], std::min(static_cast<int>(word >> 16), Predictor::kTopLevel)};
        }
        for (std::size_t index = 1; index < kWordsPerBlock; ++index, at += kCodesPerWord * channels) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const auto word = reader.Read<std::uint32_t>();
                for (std::size_t i = 0; i < kCodesPerWord; ++i)
                    samples[at + i * channels + channel] = predictors[channel].Follow(word >> 4 * i);
            }
        }
    }
    samples.resize(frameCount * channels);
    return samples;
}

template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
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
    const std::string data{exact ? BytesOf(waveform.samples) : BytesOf(Pack(waveform))};

    Header header;
    header.format = exact ? kExactFormat : kCompactFormat;
    header.channels = static_cast<std::uint16_t>(waveform.channels);
    header.framesPerSecond = static_cast<std::uint32_t>(waveform.framesPerSecond);
    header.bitsPerSample = exact ? 16 : 4;
    header.framesPerBlock = exact ? 1 : kFramesPerBlock;
    header.bytesPerBlock = header.channels * (exact ? sizeof(std::int16_t) : kWordsPerBlock * sizeof(std::uint32_t));
    header.bytesPerSecond = header.framesPerSecond * header.bytesPerBlock / header.framesPerBlock;
    header.frameCount = static_cast<std::uint32_t>(waveform.FrameCount());
    header.dataBytes = static_cast<std::uint32_t>(data.size());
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
    if (data.size() < (exact ? sampleCount * 2 : sampleCount / 2)) throw std::runtime_error("The sound is cut short");

    Waveform waveform{static_cast<int>(header.framesPerSecond), header.channels};
    if (exact) {
        waveform.samples.resize(sampleCount);
        data.copy(reinterpret_cast<char*>(waveform.samples.data()), sampleCount * sizeof(std::int16_t));
    } else {
        waveform.samples = Unpack(reader, header.frameCount, header.channels);
    }
    return waveform;
}

float Seconds(std::string_view bytes) {
    BinaryReader reader{bytes};
    const Header header = ReadHeader(reader);
    return static_cast<float>(header.frameCount) / static_cast<float>(header.framesPerSecond);
}

}  // namespace engine::wav
