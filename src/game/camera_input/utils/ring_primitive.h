#pragma once

#include "engine/math/color.h"

namespace engine {
class Mesh;
class Object;
}  // namespace engine

// A flat, oval ring that shows a camera's dead zone to a developer.
namespace KavoGame::Character::Utils::RingPrimitive {

engine::Object& Create(float radiusX, float radiusZ, float width, int segments, engine::Color color);
void Generate(engine::Object& ring, float radiusX, float radiusZ, int segments, float width);
/// The ring faces down; `Create` turns its object over.
void GenerateGeometry(engine::Mesh& mesh, float radiusX, float radiusZ, int segments, float width);

}  // namespace KavoGame::Character::Utils::RingPrimitive
