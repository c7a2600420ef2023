#include "content/art/noise.h"

#include <cstdint>

namespace content {

using namespace engine;

namespace {

/// The slope of the noise at a corner of its grid: any vector in -1..1, always the same for one corner.
Vec2 SlopeAt(Int2 corner, int seed) {
    auto hash = static_cast<std::uint32_t>(corner.x + corner.y * 1021 + seed * 65537);
    for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 15) * 0x2c1b3c6du + 0x9e3779b9u;
    return Vec2{hash >> 24, hash >> 16 & 255} / 127.5f - 1.f;
}

float Octave(Vec2 point, int cells, int seed) {
    const Vec2 place = glm::fract(point) * static_cast<float>(cells);
    const Int2 cell = place;
    const Vec2 inside = place - Vec2{cell};
    const auto from = [&](int x, int y) {
        return Dot(SlopeAt((cell + Int2{x, y}) % cells, seed), inside - Vec2{x, y});
    };
    return 2.f * SmoothStep(SmoothStep(from(0, 0), from(1, 0), inside.x), SmoothStep(from(0, 1), from(1, 1), inside.x),
                            inside.y);
}

}  // namespace

float TilingNoise(Vec2 point, int cells, int octaves, int seed) {
    float sum = 0.f;
    for (int octave = 0; octave < octaves; ++octave)
        sum += Octave(point, cells << octave, seed + octave) / static_cast<float>(1 << octave);
    return sum;
}

}  // namespace content
