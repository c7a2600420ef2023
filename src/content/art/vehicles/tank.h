#pragma once

#include <array>
#include <vector>

#include "content/art/vehicles/measures.h"
#include "engine/base/per_run.h"

namespace engine {
struct Material;
}

namespace content::vehicles {

struct TankMeasures {
    /// Over the tracks, to the turret's roof, and without the barrel.
    engine::Vec3 size{3.3f, 2.35f, 5.8f};
    /// For the wheels that carry it, which are not seen: front left, front right, rear left, rear right.
    float wheelRadius = 0.45f;
    std::array<engine::Vec3, 4> hubs{
        {{-1.32f, 0.45f, 1.8f}, {1.32f, 0.45f, 1.8f}, {-1.32f, 0.45f, -1.8f}, {1.32f, 0.45f, -1.8f}}};
    /// Inside the hull, where a seated person is hidden.
    engine::Vec3 seat{0.f, 0.55f, -0.2f};
    /// On the ground to the left.
    engine::Vec3 entry{-2.3f, 0.f, 0.f};
    Block hull{{0.f, 0.98f, 0.f}, {3.3f, 1.12f, 5.7f}};
    /// The ring that the turret turns on.
    engine::Vec3 turretPivot{0.f, 1.55f, -0.2f};
    /// In the turret's space.
    Block turret{{0.f, 0.4f, -0.2f}, {2.2f, 0.8f, 2.8f}};
    /// A seat point on the hatch, in the turret's space.
    engine::Vec3 cupola{0.38f, 0.85f, -0.55f};
    engine::Vec3 engineDeck{0.f, 1.6f, -2.2f};
    float roadWheelRadius = 0.34f;
    float linkLength = 0.28f;
};

inline constexpr TankMeasures kTank;

struct TankParts {
    engine::Object* hull;
    /// A child of the model; it turns about y.
    engine::Object* turret;
    /// A child of the turret; it turns about x.
    engine::Object* barrel;
    engine::Object* muzzle;
    /// The road wheels of both sides.
    std::vector<engine::Object*> wheels;
    /// This tank's own. Raising its texture's offset in u by 1 runs the tracks forward by one link.
    engine::Asset<engine::Material> tracks;
};

TankParts AddTank(engine::Object& model);
engine::Object& AddTankWreck(engine::Object& model);

}  // namespace content::vehicles
