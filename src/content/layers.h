#pragma once

#include <vector>

#include "engine/scene/layers.h"

namespace content {

namespace layer {

inline constexpr int kDefault = engine::layers::kDefault;
/// Volumes that rays must not hit: zones, and the like.
inline constexpr int kIgnoredByRays = engine::layers::kIgnoredByRays;
/// The shell around the city, which rays pass too, but which stops everything that moves, projectiles too.
inline constexpr int kBoundary = engine::layers::kBoundary;
/// What only the camera's rays see, and nothing meets: the shapes by which it knows to fade leaves.
inline constexpr int kCameraOnly = engine::layers::kCameraOnly;
inline constexpr int kWater = 4;
inline constexpr int kInterface = 5;
inline constexpr int kCharacter = 8;
/// Loose props.
inline constexpr int kSmallDynamic = 9;
/// Vehicles.
inline constexpr int kBigDynamic = 10;
/// The ground.
inline constexpr int kTerrain = 11;
inline constexpr int kRagdoll = 12;
/// Fixed street furniture: posts, fences, low walls.
inline constexpr int kSimpleStaticObject = 13;
/// Buildings.
inline constexpr int kComplexStaticObject = 14;
/// Trigger volumes that look for solid things in the way, and so must see neither the ground nor other volumes.
inline constexpr int kCollisionSensor = 15;
/// The stop boxes of traffic lights.
inline constexpr int kTrafficPseudoObstacles = 16;
/// The look-ahead volumes of traffic drivers: the only things that meet stop boxes.
inline constexpr int kTrafficSensor = 17;
inline constexpr int kAmbiantSound = 18;
/// Rockets and grenades: they strike solid things only, and shots and blasts pass them by.
inline constexpr int kProjectile = 19;
/// The hero of the missions, in any form: a character that its own shots and blasts pass by.
inline constexpr int kHero = 20;
/// The volumes by which people notice water, and nothing else.
inline constexpr int kWaterSensor = 25;
inline constexpr int kMiniMap = 21;
/// What an armed person sees: people only.
inline constexpr int kSight = 22;
/// The volume of the super kick, which takes whatever it meets for its target.
inline constexpr int kKick = 23;
/// Heads: only shots and projectiles reach them.
inline constexpr int kHitBox = 24;
inline constexpr int kSpeedLines = 26;
/// The tank and the helicopter that the hero drives: solid to all but their own missiles.
inline constexpr int kArmour = 28;
/// The cabins of the city's cars: solid, but shots pass through them as through windows.
inline constexpr int kCabin = 30;

}  // namespace layer

/// The names of the layers, and which of them meet.
std::vector<engine::LayerDefinition> Layers();

}  // namespace content
