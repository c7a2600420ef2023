#pragma once

#include "content/art/people/bodies/skin.h"
#include "content/art/people/heroes.h"

namespace content::people {

/// Times a point of the right side, gives its twin.
inline constexpr engine::Vec3 kToLeftSide{-1.f, 1.f, 1.f};

/// Gives a part one of a hero's finishes.
struct Finish {
    Livery livery;

    Model Armour(Model part) const { return part.Graded(livery.armour.Shaded(0.78f), livery.armour).Gloss(kLacquer); }
    /// The darker plates that the armour lies over.
    Model Lining(Model part) const { return part.Paint(Lerp(livery.armour, kGunmetal, 0.7f)).Gloss(kLacquer); }
    Model Accent(Model part) const { return part.Paint(livery.accent).Gloss(kLacquer); }
    Model Light(Model part) const { return part.Paint(livery.light).Glow(); }
    /// The dark machinery under the armour.
    Model Frame(Model part) const { return part.Paint(Lerp(kGunmetal, livery.armour, 0.08f)); }

    /// A flat blade in that colour, with a point of light.
    Model Feather(engine::Vec3 root, engine::Vec3 tip, float width, engine::Vec3 facing, engine::Color color) const;
    /// A jet that opens towards -z.
    Model Nozzle(float radius, float length) const;

    static constexpr float kLacquer = 0.35f;
    static constexpr engine::Color kGunmetal = engine::Color::Hex(0x272C38);
};

/// A part that is a hero's own. The eagle and the car carry the robot's.
using Motif = Model (*)(const Finish&);

/// How a car's one body is stretched.
struct Coachwork {
    /// The height of the nose, and of the tail, over the usual one.
    float nose = 1.f;
    float tail = 1.f;
    /// How far the cabin is moved forward, in metres.
    float cabin = 0.f;
};

/// All that tells one hero from another.
struct Design {
    std::string_view name;
    Livery livery;
    /// The girth of the robot's limbs and chest.
    float bulk = 1.f;
    /// The right half of the lit part of the face, in metres from between the eyes.
    Outline visor;
    /// About the middle of a head that is 0.2 m across.
    Motif crest;
    /// The right half, about the middle of the chest's front.
    Motif breastplate;
    /// About the right shoulder joint.
    Motif pauldron;
    /// The right half, about the middle of the pack between the shoulder blades.
    Motif wing;
    Coachwork coachwork;
};

/// Throws for a hero that does not exist.
const Design& DesignOf(int hero);

}  // namespace content::people
