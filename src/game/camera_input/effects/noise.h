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
    static constexpr int BM = 255;
    static constexpr int N = 4096;  // keeps coordinates positive
    /// The tables repeat their first rows after the last, so that a lookup of an index + 1 never wraps.
    static constexpr std::size_t kRows = B + B + 2;

    /// The cell of `value` on one axis, the next cell, and the distances from both.
    static void setup(float value, int& b0, int& b1, float& r0, float& r1);
    static float s_curve(float t) { return t * t * (3.f - 2.f * t); }
    static float lerp(float t, float a, float b) { return a + t * (b - a); }
    static float at2(float rx, float ry, const std::array<float, 2>& q) { return rx * q[0] + ry * q[1]; }
    static float at3(float rx, float ry, float rz, const std::array<float, 3>& q) {
        return rx * q[0] + ry * q[1] + rz * q[2];
    }
    static void normalize2(std::array<float, 2>& v);
    static void normalize3(std::array<float, 3>& v);

    std::array<float, kRows> g1;
    std::array<std::array<float, 2>, kRows> g2;
    std::array<std::array<float, 3>, kRows> g3;
    std::array<int, kRows> p;  // a permutation, which hashes a corner to its gradient
};

/// Sums of octaves of noise. It needs at least one whole octave.
class FractalNoise {
public:
    /// Every octave has the same weight, `lacunarity` to the power of minus `h`.
    FractalNoise(float h, float lacunarity, float octaves, const Perlin& noise = {});

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

    /// The weight of each octave, and one for the fraction of an octave after the whole ones.
    const std::vector<float>& Exponents() const { return m_Exponent; }
    int WholeOctaves() const { return m_IntOctaves; }

private:
    std::vector<float> m_Exponent;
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
