#pragma once

#include "engine/math/geometry.h"

namespace engine {
class Object;
}

// What every vehicle's model has in common. It faces +z with its left side at -x, and is built under an object whose
// origin is on the ground below its middle. Measures are metres in that object's space. A wheel is an object at its
// hub that looks the same from both sides and turns about x. A muzzle's or an exhaust's forward axis is the way out.
namespace content::vehicles {

/// A box for a collider.
struct Block {
    engine::Vec3 center;
    engine::Vec3 size;
};

constexpr Block BlockBetween(engine::Vec3 least, engine::Vec3 most) {
    return {(least + most) * 0.5f, most - least};
}

/// The same point of the other side.
constexpr engine::Vec3 Across(engine::Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// Where a person's hips, right hand and right sole belong, seen from a vehicle's `seat`.
struct Seating {
    engine::Vec3 hips;
    engine::Vec3 hand;
    engine::Vec3 foot;
};

/// In every car and in the helicopter; the seat point is on the floor under the hips.
inline constexpr Seating kCabinSeating{{0.f, 0.22f, 0.f}, {0.17f, 0.58f, 0.4f}, {0.14f, 0.02f, 0.76f}};
/// On the two-wheelers the seat point is on the ground under the hips. The bicycle's foot is on its crank axle.
inline constexpr Seating kMotorbikeSeating{{0.f, 0.93f, 0.f}, {0.32f, 1.08f, 0.66f}, {0.25f, 0.33f, 0.08f}};
inline constexpr Seating kBicycleSeating{{0.f, 1.03f, 0.f}, {0.27f, 1.08f, 0.62f}, {0.14f, 0.3f, 0.2f}};

}  // namespace content::vehicles
