/*
 * Declares the parts that set one hero apart, grouped by the field of `Design` they fit. They all
 * share the signature of `Motif`, so a design can point at any of them, and the robot and the
 * eagle call them through those pointers with the hero's own finish.
 */
#pragma once

#include "content/art/people/robots/design.h"

// The heroes' own parts; `Design` says where the origin of each kind lies.
namespace content::people {

namespace crests {
// Crests are added once and not mirrored, so they have to be whole.
Model Plumes(const Finish& f);
Model Horns(const Finish& f);
Model Cowl(const Finish& f);
Model Crown(const Finish& f);
Model Turret(const Finish& f);
Model Crescent(const Finish& f);
Model Bolts(const Finish& f);
Model Fin(const Finish& f);
Model WideHat(const Finish& f);
Model Comb(const Finish& f);
Model Sunburst(const Finish& f);
}  // namespace crests

namespace breastplates {
Model Chevron(const Finish& f);
Model Grille(const Finish& f);
Model Ribs(const Finish& f);
Model Reactor(const Finish& f);
}  // namespace breastplates

namespace pauldrons {
Model Swept(const Finish& f);
Model Spiked(const Finish& f);
Model Scaled(const Finish& f);
Model Crystals(const Finish& f);
Model Launcher(const Finish& f);
Model Scythe(const Finish& f);
Model Coil(const Finish& f);
Model Turbine(const Finish& f);
Model Slats(const Finish& f);
Model Domed(const Finish& f);
Model Winged(const Finish& f);
}  // namespace pauldrons

namespace wings {
// The robot's pack mirrors these, so they model the right one of a pair or the right half of a
// whole.
Model Folded(const Finish& f);
Model Stacks(const Finish& f);
Model Stingers(const Finish& f);
Model Shards(const Finish& f);
Model Cannons(const Finish& f);
Model Cloak(const Finish& f);
Model Ring(const Finish& f);
Model Jet(const Finish& f);
Model Swords(const Finish& f);
Model Shield(const Finish& f);
Model Spread(const Finish& f);
}  // namespace wings

}  // namespace content::people
