#pragma once

#include <optional>

#include "content/art/people/bodies/skin.h"
#include "content/art/people/cast.h"

namespace content::people {

/// The girth of each part, where a man of middling build has 1. The joints are the same for all.
struct Build {
    float chest = 1.f;
    float waist = 1.f;
    float hips = 1.f;
    float arms = 1.f;
    float legs = 1.f;
    float head = 1.f;
    /// How far these stand out, in metres.
    float belly = 0.f;
    float bust = 0.f;
    /// How far the shoulders are rounded and the head lolls, in 0..1.
    float stoop = 0.f;
};

/// Heights at which sleeves and trouser legs end. The limbs have an edge at each.
namespace hem {
inline constexpr float kSleeveless = 1.6f;
inline constexpr float kShortSleeve = 1.29f;
inline constexpr float kElbow = 1.15f;
inline constexpr float kWrist = 0.92f;
inline constexpr float kBareLegs = 1.1f;
inline constexpr float kThigh = 0.7f;
inline constexpr float kKnee = 0.51f;
inline constexpr float kAnkle = 0.f;
}  // namespace hem

struct Garment {
    engine::Color color;
    float hem = 0.f;
};

enum class Expression { Calm, Scowl, Undead, Hidden };

/// All that tells one person from another.
struct Look {
    Build build;
    engine::Color skin;
    Expression expression = Expression::Calm;
    Garment top;
    /// The top's colour, if not given.
    std::optional<engine::Color> sleeves;
    Garment trousers;
    engine::Color shoes;
    bool boots = false;
    std::optional<engine::Color> gloves;
    /// Hair, hats and masks from headwear.h.
    Model onHead;
    /// From clothes.h, cut for the middling build: they are let out or taken in with the body.
    Model clothes;
    /// Worn as it is, whatever the build.
    Model onLimbs;
};

Look LookOf(Person person);

/// How far away a body is meant to be seen from.
enum class Range { Near, Far };

Model Body(const Look& look, Range range);
/// Charred bones with embers among them.
Model BurntBones();

}  // namespace content::people
