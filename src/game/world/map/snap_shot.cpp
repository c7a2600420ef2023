/*
 * Builds the path under which a picture of the map would be stored.
 */
#include "game/world/map/snap_shot.h"

#include <fmt/format.h>

#include "engine/host/calendar.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace KavoGame::MiniMap {

using namespace engine;

// The time stops at seconds, so two calls within one second for the same scene and size give the
// same name.
std::string SnapShotForMiniMap::SnapshotName() const {
    return fmt::format("{}{}MapSnapshot_{}_{}x{}_{}.png", files::DataFolder().string(), folderPath,
                       scenes::CurrentName(), ResWidth, ResHeight,
                       calendar::Format(calendar::LocalNow(), "%Y-%m-%d_%H-%M-%S"));
}

}  // namespace KavoGame::MiniMap
