/*
 * Makes smooth pseudo-random values out of gradient noise and sums them in octaves. A `Perlin`
 * fills its tables once, in its constructor; the `Noise` overloads then only read them, finding
 * the cell around a point, hashing its corners through `p` and blending what the gradients there
 * give. `FractalNoise` holds a `Perlin` and samples it at rising frequencies, with three ways to
 * weigh the octaves. `SmoothRandom` turns the game clock into a coordinate and reads the shared
 * `s_Noise` along fixed rows.
 */
#include "game/camera_input/effects/noise.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/host/calendar.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace KavoGame::Character::Effects {

using namespace engine;

namespace {

constexpr int kGradientSteps = 256;

// A slope between -1 and 1 in steps of 1/256: a draw of 384 gives (384 - 256) / 256 = 0.5.
float RandomSlope(RandomStream& random) {
    return static_cast<float>(random.Range(0, kGradientSteps + kGradientSteps) - kGradientSteps) / kGradientSteps;
}

/// A gradient of length 0 cannot be normalised, so its components are drawn again.
template <std::size_t Size>
std::array<float, Size> RandomGradient(RandomStream& random) {
    std::array<float, Size> gradient{};
    // The zeros above make the loop run at least once.
    while (gradient == std::array<float, Size>{}) {
        for (float& component : gradient) component = RandomSlope(random);
    }
    return gradient;
}

// 8.36 octaves are 8 whole ones and a fraction of 0.36. Each weighs 2.04 to the power of -1.27,
// about 0.40.
PerRun<FractalNoise> s_Noise{[] { return FractalNoise{1.27f, 2.04f, 8.36f}; }};

float NoiseTime(float speed) {
    return time::Now() * 0.01f * speed;
}

}  // namespace

// Each run shakes the camera in a pattern of its own. The clock is the host's, so a run without a window repeats.
Perlin::Perlin() {
    RandomStream random{static_cast<std::uint64_t>(engine::calendar::UtcNow().time_since_epoch().count())};
    for (std::size_t i = 0; i < B; ++i) {
        p[i] = static_cast<int>(i);
        g1[i] = RandomSlope(random);
        g2[i] = RandomGradient<2>(random);
        normalize2(g2[i]);
        g3[i] = RandomGradient<3>(random);
        normalize3(g3[i]);
    }
    // Swapping keeps every index in the table exactly once. It must come before the copy below, or
    // the two halves would disagree.
    for (std::size_t i = BM; i > 0; --i) std::swap(p[i], p[static_cast<std::size_t>(random.Range(0, B))]);
    // The order has to rise: rows 512 and 513 are copied from rows 256 and 257, which this loop
    // has filled from rows 0 and 1 by then.
    for (std::size_t i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i] = g2[i];
        g3[B + i] = g3[i];
    }
}

// For 2.25, `t` is 4098.25, so the cell is 4098 & 255 = 2, the next is 3, and the distances are
// 0.25 and -0.75. `N` is a multiple of `B`, so adding it does not change the cell. The cast rounds
// towards zero, which finds the right cell only while `t` is not negative, so `value` must be at
// least -4096.
void Perlin::setup(float value, int& b0, int& b1, float& r0, float& r1) {
    const float t = value + N;
    const auto whole = static_cast<int>(t);
    b0 = whole & BM;
    b1 = (b0 + 1) & BM;
    r0 = t - static_cast<float>(whole);
    r1 = r0 - 1.f;
}

// The vector must not be 0, which `RandomGradient` sees to.
void Perlin::normalize2(std::array<float, 2>& v) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    for (float& component : v) component /= length;
}

void Perlin::normalize3(std::array<float, 3>& v) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (float& component : v) component /= length;
}

float Perlin::Noise(float x) const {
    int bx0, bx1;
    float rx0, rx1;
    setup(x, bx0, bx1, rx0, rx1);
    // The curve is flat at 0 and 1, so neighbouring cells join without a kink.
    const float sx = s_curve(rx0);
    const float u = rx0 * g1[static_cast<std::size_t>(p[static_cast<std::size_t>(bx0)])];
    const float v = rx1 * g1[static_cast<std::size_t>(p[static_cast<std::size_t>(bx1)])];
    return lerp(sx, u, v);
}

float Perlin::Noise(float x, float y) const {
    int bx0, bx1, by0, by1;
    float rx0, rx1, ry0, ry1;
    setup(x, bx0, bx1, rx0, rx1);
    setup(y, by0, by1, ry0, ry1);
    const auto at = [&](int row) { return static_cast<std::size_t>(row); };
    const int i = p[at(bx0)];
    const int j = p[at(bx1)];
    // A hashed column plus a row is at most 255 + 255 = 510, which the doubled tables hold without
    // a mask.
    const int b00 = p[at(i + by0)];
    const int b10 = p[at(j + by0)];
    const int b01 = p[at(i + by1)];
    const int b11 = p[at(j + by1)];
    const float sx = s_curve(rx0);
    const float sy = s_curve(ry0);
    const float a = lerp(sx, at2(rx0, ry0, g2[at(b00)]), at2(rx1, ry0, g2[at(b10)]));
    const float b = lerp(sx, at2(rx0, ry1, g2[at(b01)]), at2(rx1, ry1, g2[at(b11)]));
    return lerp(sy, a, b);
}

float Perlin::Noise(float x, float y, float z) const {
    int bx0, bx1, by0, by1, bz0, bz1;
    float rx0, rx1, ry0, ry1, rz0, rz1;
    setup(x, bx0, bx1, rx0, rx1);
    setup(y, by0, by1, ry0, ry1);
    setup(z, bz0, bz1, rz0, rz1);
    const auto at = [&](int row) { return static_cast<std::size_t>(row); };
    const int i = p[at(bx0)];
    const int j = p[at(bx1)];
    const int b00 = p[at(i + by0)];
    const int b10 = p[at(j + by0)];
    const int b01 = p[at(i + by1)];
    const int b11 = p[at(j + by1)];
    const float sx = s_curve(rx0);
    const float sy = s_curve(ry0);
    const float sz = s_curve(rz0);
    // The two faces of the cell across z, each blended across x and then y.
    const auto face = [&](int bz, float rz) {
        // The z cell is not hashed again but added to the corner's hash, so the two faces read
        // neighbouring rows of `g3`, or rows 255 and 0 where z wraps.
        const float a = lerp(sx, at3(rx0, ry0, rz, g3[at(b00 + bz)]), at3(rx1, ry0, rz, g3[at(b10 + bz)]));
        const float b = lerp(sx, at3(rx0, ry1, rz, g3[at(b01 + bz)]), at3(rx1, ry1, rz, g3[at(b11 + bz)]));
        return lerp(sy, a, b);
    };
    return lerp(sz, face(bz0, rz0), face(bz1, rz1));
}

// The cast drops the fraction of `octaves`. The weights are filled in the body because their
// number depends on `m_IntOctaves`; the one extra entry serves the fraction.
FractalNoise::FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise)
    : m_IntOctaves(static_cast<int>(octaves)), m_Lacunarity(lacunarity), m_Noise(noise), m_Octaves(octaves) {
    m_Exponent.assign(static_cast<std::size_t>(m_IntOctaves + 1),
                      static_cast<float>(std::pow(double{lacunarity}, double{-h})));
}

// Each later octave is scaled by the product of the signals before it, so detail fades where the
// coarse noise is near 0. The cap in the loop stops that product from growing past 1, but lets
// negative values through.
float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_Noise.Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    std::size_t i = 1;
    for (; static_cast<int>(i) < m_IntOctaves; ++i) {
        weight = std::min(weight, 1.f);
        const float signal = (m_Noise.Noise(x, y) + offset) * m_Exponent[i];
        result += weight * signal;
        weight *= signal;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    // `i` is now the index of the extra weight, and `x` and `y` are already scaled for that
    // octave. The fraction gets neither the offset nor the running weight.
    return result + (m_Octaves - static_cast<float>(m_IntOctaves)) * m_Noise.Noise(x, y) * m_Exponent[i];
}

// Squaring the offset minus the magnitude makes ridges where the noise crosses 0: with an offset
// of 1, noise of 0 gives 1 and noise of 0.5 gives 0.25. The first octave counts in full, and a
// fraction of an octave is ignored.
float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    float signal = offset - std::abs(m_Noise.Noise(x, y));
    signal *= signal;
    float result = signal;
    for (std::size_t i = 1; static_cast<int>(i) < m_IntOctaves; ++i) {
        x *= m_Lacunarity;
        y *= m_Lacunarity;
        // Taken from the previous octave's signal, so it must be read before `signal` is
        // overwritten.
        const float weight = Clamp01(signal * gain);
        signal = offset - std::abs(m_Noise.Noise(x, y));
        signal *= signal;
        signal *= weight;
        result += signal * m_Exponent[i];
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float sum = 0.f;
    std::size_t i = 0;
    for (; static_cast<int>(i) < m_IntOctaves; ++i) {
        sum += m_Noise.Noise(x, y) * m_Exponent[i];
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    return sum + (m_Octaves - static_cast<float>(m_IntOctaves)) * m_Noise.Noise(x, y) * m_Exponent.back();
}

// Rows of the noise that lie far apart wander independently.
Vec3 SmoothRandom::GetVector3(float speed) {
    const float t = NoiseTime(speed);
    return {s_Noise->HybridMultifractal(t, 15.73f, 0.f), s_Noise->HybridMultifractal(t, 63.94f, 0.f),
            s_Noise->HybridMultifractal(t, 0.2f, 0.f)};
}

// A hundred times slower than `GetVector3` at the same speed. The offset moves the middle away
// from 0: where the noise is 0 in all octaves, the sum is about 0.36.
float SmoothRandom::Get(float speed) {
    return s_Noise->HybridMultifractal(NoiseTime(speed) * 0.01f, 15.7f, 0.65f);
}

}  // namespace KavoGame::Character::Effects
