#pragma once

#include "engine/render/mesh.h"

// Plain white shapes around the origin, shared by all who ask.
namespace engine::primitives {

/// Of edge 1.
Asset<Mesh> Cube();
/// Of diameter 1.
Asset<Mesh> Sphere();
/// 10 by 10, facing up. Its texture's top is towards -z and its right towards -x, so a half turn shows it north up.
Asset<Mesh> Plane();

}  // namespace engine::primitives
