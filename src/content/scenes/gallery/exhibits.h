#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

/// An exhibit is any template that stands on its origin and faces +z, or a screen on a canvas of its own, which is
/// shown flat and unturned. Each family of models lists its own in a file of this folder, and has a line here and one
/// in gallery.cpp.
namespace content::gallery {

using Exhibits = std::vector<engine::Template>;

Exhibits Props();
Exhibits People();
Exhibits Heroes();
Exhibits Vehicles();
Exhibits Effects();
Exhibits Weapons();
Exhibits MissionPieces();
Exhibits Screens();

/// One exhibit of several side by side, `spacing` metres apart.
engine::Template Row(std::string name, Exhibits members, float spacing);

}  // namespace content::gallery
