#pragma once

#include <string>
#include <vector>

#include "content/art/kit/kit.h"
#include "content/art/vehicles/measures.h"
#include "engine/render/mesh_renderer.h"

// The pieces from which the vehicles of this folder are made.
namespace content::vehicles {

inline constexpr engine::Color kUpholstery = engine::Color::Hex(0x4A4642);
inline constexpr engine::Color kUnderside = engine::Color::Hex(0x191B1F);
inline constexpr engine::Color kHeadlamp = engine::Color::Hex(0xFFF4D6);
inline constexpr engine::Color kTailLamp = engine::Color::Hex(0xB3201E);

enum class Coat : std::uint8_t { Paint, Trim, Glass };

struct Built {
    engine::Asset<engine::Mesh> mesh;
    /// Of each section.
    std::vector<Coat> coats;
};

/// A model sorted by material.
struct Shell {
    /// Tinted by the vehicle's paint.
    Model paint;
    Model trim;
    Model glass;

    Shell& Add(const Shell& other);
    Shell& Placed(const engine::Pose& pose);
    /// One section for each of the three that has faces.
    Built Build() const;
};

/// Named "Body", and shared by all that have this colour.
engine::Asset<engine::Material> PaintMaterial(engine::Color color);

/// A child that draws `built` and casts a shadow.
engine::Object& AddPart(engine::Object& parent, std::string name, engine::Vec3 position, const Built& built,
                        engine::Color paint = engine::kWhite);
/// A child that is too small to cast a shadow or to be seen from afar.
engine::Object& AddDetail(engine::Object& parent, std::string name, engine::Vec3 position, const Built& built,
                          engine::Color paint = engine::kWhite);
/// Metres from the camera at which details go and simpler meshes take over.
inline constexpr float kDetailDistance = 38.f;

/// One face that looks to the side of `direction`, whichever way its points run.
Model Facing(engine::Vec3 direction, std::vector<engine::Vec3> points);
/// A rectangle between two corners of (x, y), at `z`, that looks away from the vehicle's middle.
Model EndPatch(engine::Vec2 corner, engine::Vec2 opposite, float z);
/// A rectangle between two corners of (z, y), at `x`, that looks to the right.
Model SidePatch(engine::Vec2 corner, engine::Vec2 opposite, float x);

/// A tyre on a solid rim.
Model CarWheel(float radius, float width, engine::Color rim);
/// A tyre round open spokes.
Model SpokedWheel(float radius, float thickness, int spokes, float spokeWidth, engine::Color rim);
/// With the seat point at the origin; see `kCabinSeating`.
Model Seat();
/// Burnt and buckled.
Model Charred(Model model, float dents);

}  // namespace content::vehicles
