#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "game/core/json/value.h"

namespace content::traffic {

// The files, inside the folder "traffic" of what is baked.
inline constexpr std::string_view kRoadsFile = "roads.json";
inline constexpr std::string_view kSidewalksFile = "sidewalks.json";
/// An array of `PlacedLight`.
inline constexpr std::string_view kLightsFile = "lights.json";

struct PlacedLight {
    engine::Vec3 position;
    engine::Quat rotation;
    bool redFirst = false;

    static void Describe(game::json::Record<PlacedLight>& record);
};

/// Sets out markers along the city's streets and sidewalks, and writes the graphs and the lights that come of them.
void Bake(const std::filesystem::path& folder);

}  // namespace content::traffic
