#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/picture.h"

namespace content {

/// An icon of a mesh: its right side, facing right, as large as fits a clear picture. It keeps the mesh's own
/// colours, so it wants a light ground. It needs no graphics device; show it at half its size or less for smooth edges.
engine::Picture SideView(const engine::MeshData& mesh, engine::Int2 size);

}  // namespace content
