/*
 * Names the colours that models are painted with and that the late-afternoon light is mixed from,
 * so one edit here reaches each place that uses the name. The values are compile-time constants
 * with two hex digits each for red, green and blue, and `inline` gives all the sources that
 * include them one shared definition. They hold colour alone: glow, gloss and atlas pages are set
 * on the model.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the game. Scenery is muted; saturated colour is kept for what matters in play.
namespace content::palette {

using engine::Color;

// Light
inline constexpr Color kSunlight = Color::Hex(0xFFE2B0);
inline constexpr Color kSkyFill = Color::Hex(0x8FB4E0);
// Paint alone doesn't shine: a lamp also needs `Model::Glow`.
inline constexpr Color kLamplight = Color::Hex(0xFFE9B8);

// What matters in play
inline constexpr Color kDanger = Color::Hex(0xFF4D4D);
inline constexpr Color kObjective = Color::Hex(0xFFC933);
inline constexpr Color kMoney = Color::Hex(0x4CD97B);
inline constexpr Color kEnergy = Color::Hex(0x35C8FF);
inline constexpr Color kViolet = Color::Hex(0xB57BFF);

// Walls and ground
inline constexpr Color kBrick = Color::Hex(0xB5654A);
inline constexpr Color kDarkBrick = Color::Hex(0x8A4E42);
inline constexpr Color kTerracotta = Color::Hex(0xCF8660);
inline constexpr Color kSand = Color::Hex(0xE3CDA4);
// Besides painting walls, this pales the sky light: `AddLateAfternoon` mixes 30% of it into
// kSkyFill, so a change here also shifts the light from above.
inline constexpr Color kChalk = Color::Hex(0xEDE9E0);
inline constexpr Color kConcrete = Color::Hex(0xB9B6AE);
inline constexpr Color kStone = Color::Hex(0x96948F);
inline constexpr Color kSlate = Color::Hex(0x5C6B7A);
inline constexpr Color kAsphalt = Color::Hex(0x3A3F47);
// A plain tint like the others; reflections come from `Model::Gloss`.
inline constexpr Color kGlass = Color::Hex(0x6FA3BF);
inline constexpr Color kDarkGlass = Color::Hex(0x2C4458);

// Nature
inline constexpr Color kLeaf = Color::Hex(0x5E9E55);
inline constexpr Color kYoungLeaf = Color::Hex(0x9CC45C);
inline constexpr Color kPine = Color::Hex(0x38705A);
inline constexpr Color kBlossom = Color::Hex(0xEFA9B8);
inline constexpr Color kBark = Color::Hex(0x6B4F3C);
inline constexpr Color kWood = Color::Hex(0xB0845A);
inline constexpr Color kSea = Color::Hex(0x2F86A6);

// Machines
inline constexpr Color kChrome = Color::Hex(0xD3DAE0);
inline constexpr Color kSteel = Color::Hex(0x8E99A4);
inline constexpr Color kIron = Color::Hex(0x37424C);
inline constexpr Color kRubber = Color::Hex(0x22252A);
inline constexpr Color kRust = Color::Hex(0x9A5634);
inline constexpr Color kBrass = Color::Hex(0xC9A253);

// Paint and cloth
inline constexpr Color kRed = Color::Hex(0xC8483E);
inline constexpr Color kOrange = Color::Hex(0xE58A3C);
inline constexpr Color kMustard = Color::Hex(0xDDB04A);
// Close to kObjective: 242, 190, 46 against 255, 201, 51.
inline constexpr Color kCabYellow = Color::Hex(0xF2BE2E);
inline constexpr Color kOlive = Color::Hex(0x66704A);
inline constexpr Color kMint = Color::Hex(0xA5CDB8);
inline constexpr Color kTeal = Color::Hex(0x35898A);
inline constexpr Color kPowderBlue = Color::Hex(0xA6C3DA);
inline constexpr Color kBlue = Color::Hex(0x3F74B5);
inline constexpr Color kNavy = Color::Hex(0x283C63);
inline constexpr Color kPlum = Color::Hex(0x77486F);
inline constexpr Color kRose = Color::Hex(0xE0A79A);

}  // namespace content::palette
