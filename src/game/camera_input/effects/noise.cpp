#include "game/camera_input/effects/noise.h"

#include <numeric>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace KavoGame::Character::Effects {

using namespace engine;

namespace {

constexpr int kGradientSteps = 256;

float RandomSlope(RandomStream& random) {
    return static_cast<float>(random.Range(-kGradientSteps, kGradientSteps)) / kGradientSteps;
}

template <int Size>
Vector<Size> RandomGradient(RandomStream& random) {
    Vector<Size> gradient;
    while (gradient == Vector<Size>{}) {
        for (int axis = 0; axis < Size; ++axis) gradient[axis] = RandomSlope(random);
    }
    return Normalized(gradient);
}

PerRun<FractalNoise> s_Noise{[] { return FractalNoise{1.27f, 2.04f, 8.36f}; }};

float NoiseTime(float speed) {
    return time::Now() * 0.01f * speed;
}

}  // namespace

Perlin::Perlin() {
    RandomStream random{Random().Bits()};
    for (std::size_t i = 0; i < B; ++i) {
        g1[i].x = RandomSlope(random);
        g2[i] = RandomGradient<2>(random);
        g3[i] = RandomGradient<3>(random);
    }
    std::iota(p.begin(), p.end(), 0);
    for (std::size_t i = BM; i > 0; --i) std::swap(p[i], random.Pick(p));
}

// Each corner of the point's cell offers the slope of its gradient, weighted by an S-curve along every axis.
template <int Size>
float Perlin::Sample(Vector<Size> point, const std::array<Vector<Size>, B>& gradients) const {
    float sum = 0.f;
    for (int corner = 0; corner < 1 << Size; ++corner) {
        Vector<Size> fromCorner;
        float weight = 1.f;
        int hash = 0;
        for (int axis = 0; axis < Size; ++axis) {
            const float shifted = point[axis] + N;
            const int cell = FloorToInt(shifted) + (corner >> axis & 1);
            fromCorner[axis] = shifted - static_cast<float>(cell);
            weight *= SmoothStep(1.f, 0.f, std::abs(fromCorner[axis]));
            hash = p[static_cast<std::size_t>((hash + (cell & BM)) & BM)];
        }
        sum += weight * Dot(fromCorner, gradients[static_cast<std::size_t>(hash)]);
    }
    return sum;
}

float Perlin::Noise(float x) const {
    return Sample(Vector<1>{x}, g1);
}

float Perlin::Noise(float x, float y) const {
    return Sample(Vec2{x, y}, g2);
}

float Perlin::Noise(float x, float y, float z) const {
    return Sample(Vec3{x, y, z}, g3);
}

FractalNoise::FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise)
    : m_Exponent(static_cast<float>(std::pow(double{lacunarity}, double{-h}))),
      m_IntOctaves(static_cast<int>(octaves)),
      m_Lacunarity(lacunarity),
      m_Noise(noise),
      m_Octaves(octaves) {}

auto FractalNoise::Octaves(float x, float y) const {
    return [this, point = Vec2{x, y}]() mutable {
        const Vec2 here = std::exchange(point, point * m_Lacunarity);
        return m_Noise.Noise(here.x, here.y);
    };
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    auto nextOctave = Octaves(x, y);
    float weight = (nextOctave() + offset) * m_Exponent;
    float result = weight;
    for (int i = 1; i < m_IntOctaves; ++i) {
        weight = std::min(weight, 1.f) * (nextOctave() + offset) * m_Exponent;
        result += weight;
    }
    return result + Remainder() * nextOctave() * m_Exponent;
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    auto nextOctave = Octaves(x, y);
    float signal = Square(offset - std::abs(nextOctave()));
    float result = signal;
    for (int i = 1; i < m_IntOctaves; ++i) {
        signal = Square(offset - std::abs(nextOctave())) * Clamp01(signal * gain);
        result += signal * m_Exponent;
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    auto nextOctave = Octaves(x, y);
    float sum = 0.f;
    for (int i = 0; i < m_IntOctaves; ++i) sum += nextOctave();
    return (sum + Remainder() * nextOctave()) * m_Exponent;
}

// Rows of the noise that lie far apart wander independently.
Vec3 SmoothRandom::GetVector3(float speed) {
    const auto along = [&](float row) { return s_Noise->HybridMultifractal(NoiseTime(speed), row, 0.f); };
    return {along(15.73f), along(63.94f), along(0.2f)};
}

float SmoothRandom::Get(float speed) {
    return s_Noise->HybridMultifractal(NoiseTime(speed) * 0.01f, 15.7f, 0.65f);
}

}  // namespace KavoGame::Character::Effects
