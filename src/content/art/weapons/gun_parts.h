#pragma once

#include "content/art/kit/kit.h"

// What guns are put together from. Places are in the side view: (forward, up) from the middle of the grip, in metres.
// Guns are stouter than real ones, so that they read from behind the player's shoulder.
namespace content::weapons {

inline constexpr engine::Color kGunmetal = engine::Color::Hex(0x4B5561);
inline constexpr engine::Color kPolymer = engine::Color::Hex(0x2B3037);
inline constexpr engine::Color kWalnut = engine::Color::Hex(0x94572F);

/// The height of the barrel's axis.
inline constexpr float kBore = 0.085f;

/// A side view, made `width` thick.
Model Slab(const Outline& side, float width, engine::Color color);
Model Block(engine::Vec2 corner, engine::Vec2 opposite, float width, engine::Color color);
/// A level rod between two distances forward.
Model Rod(float from, float to, float radius, engine::Color color, float height = kBore);
/// The same with a dark mouth.
Model Barrel(float from, float to, float radius, engine::Color color, float height = kBore);
/// With its trigger and guard.
Model PistolGrip(engine::Color color);
/// From the back of the receiver to the shoulder.
Model Stock(float from, engine::Color color);
/// A post or a notch that stands on `base`.
Model Sight(engine::Vec2 base, float height = 0.018f);
/// Grooves across the sides, from the first one's lower end.
Model Grooves(engine::Vec2 first, float height, int count, float spacing, float width);

}  // namespace content::weapons
