#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/art/people/skeleton.h"
#include "engine/animation/clip.h"
#include "engine/math/color.h"

// The heroes, counted from 0, each as a robot, an eagle and a car. Every form faces +z, and is built under an object
// that stands on the ground. A muzzle is an empty object whose forward axis is the barrel's; the left one comes first.
namespace content::people {

inline constexpr int kHeroCount = 11;

/// The colours that a hero wears in every form.
struct Livery {
    engine::Color armour;
    engine::Color accent;
    /// Of eyes, seams and exhausts.
    engine::Color light;
};

std::string_view HeroName(int hero);
const Livery& HeroLivery(int hero);

struct RobotParts {
    /// By `Bone`.
    std::vector<engine::Object*> bones;
    /// On the forearms.
    std::array<engine::Object*, 2> muzzles;
    /// On the back; they point the way of the flame.
    std::array<engine::Object*, 2> exhausts;
    /// The middle of the visor.
    engine::Object* eyes;
};

/// Puts "metarig" with the human skeleton, and "Body", under `model`.
RobotParts AddRobot(engine::Object& model, int hero);

/// A loop for showing a robot off, named "Poised": feet wide apart, chest out and fists ready.
engine::Clip RobotPoised();

struct EagleParts {
    std::array<engine::Object*, 2> muzzles;
};

/// The middle of the eagle's body is this high above its model, where a robot's waist would be.
inline constexpr float kEagleHeight = 1.1f;

/// Puts "rig" and "Body" under `model`, which is ready for a `ClipPlayer` or an `Animator` with the clips below.
EagleParts AddEagle(engine::Object& model, int hero);

/// Loops, named "Flap", "Glide" and "Hover".
engine::Clip EagleFlap();
engine::Clip EagleGlide();
engine::Clip EagleHover();

struct HeroCarParts {
    /// Front left, front right, rear left, rear right: children of the model, each at its hub, turning about x.
    std::array<engine::Object*, 4> wheels;
    std::array<engine::Object*, 2> muzzles;
    std::array<engine::Object*, 2> exhausts;
};

inline constexpr float kHeroCarWheelRadius = 0.4f;
/// From the ground to the roof, without fins and wings; the model's origin is under its middle.
inline constexpr engine::Vec3 kHeroCarSize{2.1f, 1.25f, 4.5f};

/// Puts "Body" and the wheels under `model`.
HeroCarParts AddHeroCar(engine::Object& model, int hero);

}  // namespace content::people
