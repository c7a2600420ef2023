#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace KavoGame::Character::Effects {

/// Gradient noise: 0 at whole coordinates, and smooth between them. Each instance has a pattern of its own.
class Perlin {
public:
    Perlin();

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    static constexpr int B = 256;  // the pattern repeats after this many cells
    static constexpr int BM = B - 1;
    static constexpr int N = 4096;  // keeps coordinates positive

    template <int Size>
    float Sample(engine::Vector<Size> point, const std::array<engine::Vector<Size>, B>& gradients) const;

    std::array<engine::Vector<1>, B> g1;
    std::array<engine::Vec2, B> g2;
    std::array<engine::Vec3, B> g3;
    std::array<int, B> p;  // a permutation, which hashes a corner to its gradient
};

/// Sums of octaves of noise. It needs at least one whole octave.
class FractalNoise {
public:
    /// Every octave has the same weight, `lacunarity` to the power of minus `h`.
    FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise = {});

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    /// The noise of each octave in turn.
    auto Octaves(float x, float y) const;
    float Remainder() const { return m_Octaves - static_cast<float>(m_IntOctaves); }

    float m_Exponent;
    int m_IntOctaves;
    float m_Lacunarity;
    Perlin m_Noise;
    float m_Octaves;
};

// Values that wander smoothly with game time.
namespace SmoothRandom {

engine::Vec3 GetVector3(float speed);
float Get(float speed);

}  // namespace SmoothRandom

}  // namespace KavoGame::Character::Effects
