#pragma once

#include "content/art/vehicles/cars.h"
#include "content/art/vehicles/parts.h"

namespace content::vehicles {

/// The side view of a car. Places are z, and points are (z, y).
struct Coachwork {
    float halfWidth = 0.92f;
    float wheelRadius = 0.35f;
    float floor = 0.24f;
    float frontAxle = 1.42f;
    float rearAxle = -1.32f;
    /// The upper edge of the body, from front to back. The door begins at the cowl.
    engine::Vec2 nose;
    engine::Vec2 cowl;
    engine::Vec2 cabinBack;
    engine::Vec2 tail;
    float doorBack = -0.3f;
    float roofHeight = 1.5f;
    float roofFront = 0.f;
    float roofBack = 0.f;
    /// How far the roof's edge is inside the body's.
    float tumblehome = 0.24f;
    /// The width of the sheet metal behind the last side window.
    float rearPillar = 0.2f;
    /// There is a load bed behind the cabin, in place of a lid.
    bool hasBed = false;
    bool hasRoundLamps = false;

    float ArchRadius() const { return wheelRadius + 0.08f; }
    /// The height of the body's upper edge.
    float Belt(float z) const;
    /// Half the width, which narrows at both ends.
    float Side(float z) const;
    engine::Vec3 SeatPoint() const { return {-halfWidth * 0.42f, floor, doorBack + 0.24f}; }
    engine::Vec3 Hinge() const { return {halfWidth, 0.f, cowl.x}; }
};

struct CarDesign {
    std::string_view name;
    Coachwork coachwork;
    std::span<const engine::Color> paints;
    /// What it has beyond the plain body.
    Shell (*extras)(const Coachwork&) = nullptr;
    engine::Color bumpers = palette::kIron;
    engine::Color rims = palette::kChrome;
    /// Multiplied into the paint: of the doors, of the rest of the lower body, and of the roof.
    engine::Color doors = engine::kWhite;
    engine::Color wings = engine::kWhite;
    engine::Color roof = engine::kWhite;
    bool hasBeacons = false;
};

const CarDesign& DesignOf(Car car);

/// All but the wheels, the doors and the steering wheel.
Shell CarBody(const CarDesign& design);
/// The right one, shut, in the car's space.
Shell CarDoor(const CarDesign& design);
/// The body with its doors, for the distance: no cabin to look into, and no wheel arches.
Shell DistantCarBody(const CarDesign& design);
Model TailLamps(const Coachwork& c, float proud);
/// The right half of the light bar.
Model Beacon(const Coachwork& c, float swell);

}  // namespace content::vehicles
