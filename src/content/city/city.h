#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "content/city/layout.h"

namespace engine {
class Object;
class Texture;
}  // namespace engine

namespace content::city {

/// Adds the object "City": all that is drawn and solid, the sea, the shell that nothing leaves, and the navigation
/// mesh. The light is the scene's to add.
engine::Object& AddCity();
/// The slow parts of `AddCity`, for `SceneDefinition::preparations`.
std::vector<std::function<void()>> Preparations();

/// The area of the navigation mesh that runs along the middle of every street.
inline constexpr char kRoadArea[] = "Road";

/// The part of the ground plan that the map shows.
inline constexpr engine::Rect kMapArea{{-500.f, -500.f}, {500.f, 500.f}};
/// The city from above, with north at the top.
engine::Asset<engine::Texture> MapTexture();

/// Writes the navigation mesh and the map, for the build.
void Bake(const std::filesystem::path& folder);

}  // namespace content::city
