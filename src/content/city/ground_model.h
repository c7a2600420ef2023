#pragma once

#include <vector>

#include "content/city/layout.h"

namespace content::city {

/// A piece of the ground, small enough to belong to one neighbourhood.
struct GroundPiece {
    Model model;
    /// What is added close by.
    Model detail;
};

/// Roads with their markings, kerbs, sidewalks, patches and quay walls.
std::vector<GroundPiece> GroundOf(const Layout& layout);
/// The surface of the ponds and of the sea, which reaches beyond what any camera sees, and is lighter near land.
Model WaterOf(const Layout& layout);
/// For whoever dives.
Model Seabed();

}  // namespace content::city
