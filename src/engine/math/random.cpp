/*
 * Derives every kind of random value from one 64-bit counter, so equal seeds and equal calls give
 * equal results. Each draw advances the stream, and the ball shapes draw a varying number of
 * times, so adding a call anywhere shifts everything drawn after it.
 */
#include "engine/math/random.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

/// Draws from the cube around the unit ball until a point falls inside the ball.
template <int N>
Vector<N> InBall(RandomStream& stream) {
    // Points near zero are redrawn as well, because Direction and Rotation normalize the result.
    Vector<N> point;
    do {
        for (int axis = 0; axis < N; ++axis) point[axis] = stream.Range(-1.f, 1.f);
    } while (LengthSquared(point) > 1.f || Near(point, Vector<N>{}));
    return point;
}

}  // namespace

std::uint64_t RandomStream::Bits() {
    // SplitMix64: a counter, scrambled.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps only as many bits as a float holds exactly; with more, the largest values could round
    // up to 1.
    constexpr int kFloatBits = std::numeric_limits<float>::digits;
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int min, int end) {
    // In 64 bits, as the difference of two ints may not fit in one.
    const std::int64_t span = std::int64_t{end} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    // An end below min counts downwards: from 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vec2 RandomStream::InCircle() {
    return InBall<2>(*this);
}

Vec3 RandomStream::InSphere() {
    return InBall<3>(*this);
}

Vec3 RandomStream::Direction() {
    return Normalized(InSphere());
}

Quat RandomStream::Rotation() {
    const Vec4 point = Normalized(InBall<4>(*this));
    return {point.w, point.x, point.y, point.z};
}

RandomStream& Random() {
    static PerRun<RandomStream> stream{[] { return RandomStream{0}; }};
    return *stream;
}

}  // namespace engine
