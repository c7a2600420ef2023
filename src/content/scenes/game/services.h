#pragma once

#include "content/scenes/game/visit.h"
#include "engine/ui/artwork.h"
#include "game/world/props/object_respawner.h"

namespace KavoGame::MiniMap {
class MarkForMiniMap;
}

// What the city offers besides its people and its traffic.
namespace content {

/// With its screens. `eye` is the game's camera.
KavoGame::MiniMap::MiniMap& AddMap(engine::Object& player, engine::Object& eye, const screens::CityHud& hud);
/// Shows `object` on the map.
KavoGame::MiniMap::MarkForMiniMap& AddMapMark(engine::Object& object, engine::ui::Icon icon, engine::Color color);
/// The same, with an arrow at the small map's edge while it is beyond that.
KavoGame::MiniMap::MarkForMiniMap& AddGuidingMapMark(engine::Object& object, engine::ui::Icon icon,
                                                     engine::Color color);
/// The marks of the hospital, the police and the shop.
void AddLandmarks();

void AddMetro(const Visit& visit);
/// With their screens, and the vehicles that they lend.
void AddQuests(const Visit& visit);
/// The places at which the camera changes as the player passes.
void AddCameraVolumes();

/// It starts switched off, for the stash.
KavoGame::GlobalComponent::ObjectRespawner& AddRespawner(const engine::Template& what, const engine::Pose& where);
/// Lets the street furniture be knocked over, and adds things to find, a disco and the view under water.
void AddLooseThings(engine::Object& town);
/// Last: it takes charge of the props and respawners that there are by then.
void AddStash(engine::Object& town);

}  // namespace content
