#pragma once

#include <vector>

#include "content/art/people/motion/posing.h"

namespace content::people {

/// What a fighter holds. The values are those of the animator's "MeleeWeaponType".
enum class MeleeGrip { Fists, Knife, TwoHanded };

/// A blow that starts and ends in the guard of its grip. It winds up in its first fifth and lands at about two fifths.
struct MeleeMove {
    /// The value of the animator's "Melee" that asks for it.
    int code;
    MeleeGrip grip;
    /// The hand or foot that lands it, or that holds what does.
    Bone striker;
    /// Named like the animator's state.
    engine::Clip clip;
};

const std::vector<MeleeMove>& MeleeMoves();

/// `body` with its arms raised to fight, and lowered by `dip` metres.
Stance OnGuard(MeleeGrip grip, const Stance& body, float dip = 0.f);
/// The same, standing.
Stance Guard(MeleeGrip grip = MeleeGrip::Fists);

/// The timing that all blows share: back, in fast, through, and home to the guard.
engine::Clip Blow(engine::Symbol name, float seconds, const Stance& guard, const Stance& windUp, const Stance& contact,
                  const Stance& followThrough);

}  // namespace content::people
