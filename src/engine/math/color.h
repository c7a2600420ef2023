#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A colour as it is picked and shown (sRGB), with straight alpha. Channels run from 0 to 1.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {static_cast<float>(rgb >> 16 & 255) / 255.f, static_cast<float>(rgb >> 8 & 255) / 255.f,
                static_cast<float>(rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and brighter above; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
inline constexpr Color kTransparent{0.f, 0.f, 0.f, 0.f};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour in four bytes, as pictures and vertices hold it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const PackedColor&) const = default;
};

constexpr PackedColor Pack(Color color) {
    constexpr auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.f + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

constexpr Color Unpack(PackedColor color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

}  // namespace engine
