#pragma once

#include <string>
#include <vector>

#include "content/art/effects/pictures.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

// The layers that effects are stacked from. Each function gives a starting point, which the methods adjust:
//
//     Upright("Dust", {Billows(kDust, 1.f).Burst(8).Thrown({70.f, 90.f}, {2.f, 4.f}), Chips(kStone, 0.1f).Burst(5)});
namespace content::effects {

using engine::Between;
using engine::Color;

inline constexpr Color kWhiteHot = Color::Hex(0xFFF6D0);
inline constexpr Color kFlameYellow = Color::Hex(0xFFC23A);
inline constexpr Color kFlameOrange = Color::Hex(0xFF7A1E);
inline constexpr Color kEmberRed = Color::Hex(0xC9351A);
inline constexpr Color kSoot = Color::Hex(0x38343A, 0.85f);
inline constexpr Color kGreySmoke = Color::Hex(0x85848A, 0.7f);
inline constexpr Color kSteam = Color::Hex(0xEEECEA, 0.5f);
inline constexpr Color kDust = Color::Hex(0xD9C8AC, 0.7f);
inline constexpr Color kFoam = Color::Hex(0xF0FAFF, 0.85f);

inline constexpr Between kEveryWay{0.f, 180.f};
inline constexpr Between kFlatRing{84.f, 90.f};

struct Layer {
    engine::ParticleStyle style;

    Layer& Burst(int count);
    /// Gives off particles for `seconds`, or for ever.
    Layer& Stream(float perSecond, float seconds = engine::kInfinity);
    Layer& Trail(float perMetre);
    Layer& After(float seconds);
    Layer& Lasting(Between seconds);
    /// Born in a ball, or on a disc.
    Layer& Within(float radius);
    Layer& Across(float radius);
    Layer& Thrown(Between spread, Between speed);
    Layer& Slowed(float drag);
    /// Metres a second squared upwards.
    Layer& Lifted(float lift);
    Layer& Attached();
    Layer& Showing(Shape shape);
    Layer& Stretched(float seconds);
    Layer& Spinning(Between degreesPerSecond);
};

// Sizes are metres across at their largest.

/// Smoke or dust that swells and thins out.
Layer Billows(Color color, float size);
/// Lumps of fire that cool into soot.
Layer Blaze(float size);
/// Tongues of fire that rise.
Layer Flames(float size);
/// A light that is gone in a blink.
Layer Flash(Color color, float size);
/// A soft light that swells and fades.
Layer Halo(Color color, float size);
/// Hot streaks that fall.
Layer Embers(Color color, float size);
/// Lights that drift and twinkle.
Layer Motes(Color color, float size);
/// Solid bits that tumble and fall.
Layer Chips(Color color, float size);
Layer Drops(Color color, float size);
/// Crackles of lightning that stay with the effect.
Layer Arcs(Color color, float size);
/// A ring that runs outwards, square to the effect's axis.
Layer Wave(Color color, float size);

/// Later layers are drawn over earlier ones. The first stands on its object's up axis, the second is aimed forward.
engine::Template Upright(std::string name, std::vector<Layer> layers);
engine::Template Aimed(std::string name, std::vector<Layer> layers);

}  // namespace content::effects
