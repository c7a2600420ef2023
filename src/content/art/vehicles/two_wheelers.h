#pragma once

#include "content/art/kit/palette.h"
#include "content/art/vehicles/measures.h"
#include "engine/math/color.h"

namespace content::vehicles {

struct TwoWheelerMeasures {
    float wheelRadius;
    engine::Vec3 frontHub;
    engine::Vec3 rearHub;
    /// See `kMotorbikeSeating` and `kBicycleSeating`.
    engine::Vec3 seat;
    /// On the ground to the left.
    engine::Vec3 entry;
    Block hull;
};

inline constexpr TwoWheelerMeasures kMotorbike{0.33f,
                                               {0.f, 0.33f, 0.76f},
                                               {0.f, 0.33f, -0.72f},
                                               {0.f, 0.f, -0.3f},
                                               {-0.7f, 0.f, -0.3f},
                                               {{0.f, 0.68f, 0.f}, {0.5f, 0.64f, 2.f}}};
inline constexpr TwoWheelerMeasures kBicycle{0.35f,
                                             {0.f, 0.35f, 0.58f},
                                             {0.f, 0.35f, -0.54f},
                                             {0.f, 0.f, -0.3f},
                                             {-0.55f, 0.f, -0.3f},
                                             {{0.f, 0.68f, 0.f}, {0.3f, 0.64f, 1.7f}}};
/// The mouth of the motorbike's right exhaust.
inline constexpr engine::Vec3 kMotorbikeExhaust{0.19f, 0.52f, -0.98f};
/// How far the bicycle's pedals are from their axle.
inline constexpr float kCrankLength = 0.16f;

inline constexpr engine::Color kTwoWheelerPaints[] = {engine::Color::Hex(0xE0342B), engine::Color::Hex(0x2E8BEA),
                                                      engine::Color::Hex(0x8BD13A), palette::kCabYellow};

struct TwoWheelerParts {
    /// Holds all the rest. Its origin is where the back tyre touches the ground, so it can lean and rear up.
    engine::Object* frame;
    /// Its first material is the paint.
    engine::Object* body;
    /// With the handlebar. It is raked, and steers about its own y.
    engine::Object* fork;
    /// Each holds its wheel, and springs along its parent's y.
    engine::Object* frontAxle;
    engine::Object* rearAxle;
    engine::Object* frontWheel;
    engine::Object* rearWheel;
    /// At the measures' seat point, but leaning with the frame.
    engine::Object* seat;
    /// The bicycle's only; it turns about x.
    engine::Object* crank = nullptr;
};

/// `paint` counts round and round through `kTwoWheelerPaints`.
TwoWheelerParts AddMotorbike(engine::Object& model, int paint = 0);
TwoWheelerParts AddBicycle(engine::Object& model, int paint = 0);
/// In one piece, and upright.
engine::Object& AddMotorbikeWreck(engine::Object& model);

}  // namespace content::vehicles
