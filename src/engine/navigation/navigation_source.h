#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

/// The scenery from which a navigation mesh is baked, for a walker 1.8 tall and 0.5 in radius who takes steps of 0.4
/// and slopes of 45 degrees.
struct NavigationSource {
    /// Solid throughout: the ground inside it is not part of the mesh.
    struct Box {
        Vec3 center;
        Vec3 size;
        Quat rotation = kNoRotation;
        /// Whether its top is a place to walk.
        bool walkable = true;
    };

    /// Gives the ground inside `bounds` a named area. Of two that overlap, the later wins.
    struct Zone {
        std::string area;
        Bounds bounds;
    };

    /// The bytes for a `NavigationMesh`. A city takes some seconds, on all cores, and is a job for the bake tool.
    std::string Bake() const;

    std::vector<Box> boxes;
    /// At most 15 different areas.
    std::vector<Zone> zones;
    /// Nothing outside is baked. When empty, it is as large as the boxes.
    Bounds limits;
};

}  // namespace engine
