#pragma once

#include <string>

#include "engine/scene/component.h"

namespace KavoGame::MiniMap {

/// For authors: names the files of pictures of the map. The game's own picture is drawn by the build.
class SnapShotForMiniMap final : public engine::Component {
public:
    static constexpr std::string_view folderPath = "/MiniMap/MapsPhotos/";

    int ResWidth = 1024;
    int ResHeight = 1024;

    /// In the data folder, by the scene, the size and the local time.
    std::string SnapshotName() const;
};

}  // namespace KavoGame::MiniMap
