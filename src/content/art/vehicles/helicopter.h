#pragma once

#include <array>

#include "content/art/vehicles/measures.h"

namespace content::vehicles {

struct HelicopterMeasures {
    /// See `kCabinSeating`.
    engine::Vec3 seat{-0.3f, 0.75f, 1.05f};
    /// On the ground beside the door.
    engine::Vec3 entry{-1.6f, 0.f, 1.3f};
    /// It reaches down to the skids' soles, so the helicopter can stand on it.
    Block hull{{0.f, 1.2f, 0.4f}, {2.1f, 2.4f, 4.6f}};
    Block tail{{0.f, 1.9f, -3.9f}, {0.5f, 0.7f, 4.f}};
    float rotorRadius = 4.6f;
};

inline constexpr HelicopterMeasures kHelicopter;

struct HelicopterParts {
    engine::Object* body;
    /// Turns about y.
    engine::Object* mainRotor;
    /// Turns about x.
    engine::Object* tailRotor;
    /// On the left. It is shut without a local rotation, and a positive pitch lifts it.
    engine::Object* door;
    /// The launchers' muzzles, the left one first.
    std::array<engine::Object*, 2> launchers;
};

HelicopterParts AddHelicopter(engine::Object& model);

}  // namespace content::vehicles
