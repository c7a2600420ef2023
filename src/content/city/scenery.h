#pragma once

#include <vector>

#include "content/city/layout.h"
#include "engine/render/mesh_data.h"

namespace content::city {

/// What is drawn as one mesh.
struct Chunk {
    enum class Kind : std::uint8_t {
        Ground,
        /// Buildings, fixtures and large props.
        Structures,
        /// The trim of buildings, which has no distant form.
        Trim,
    };

    Kind kind = Kind::Ground;
    engine::MeshData near;
    engine::MeshData distant;
};

/// All that is fixed in the layout, merged by neighbourhood, but for the sea and the small props.
std::vector<Chunk> MergeScenery(const Layout& layout);

}  // namespace content::city
