#pragma once

#include <string>

#include "engine/scene/component.h"

namespace KavoGame::MiniMap {

/// For authors: names the files of pictures of the map. The game's own picture is drawn by the build.
class SnapShotForMiniMap final : public engine::Component {
public:
    static constexpr std::string_view folderPath = "/MiniMap/MapsPhotos/";
    /// Samples a pixel.
    static constexpr int msaa = 1;

    int ResWidth = 1024;
    int ResHeight = 1024;
    /// The label of the tool's button.
    std::string TakeSnapShot;

    /// Taking one is the author's business, outside the game.
    void TakeSnapshot() {}
    /// In the data folder, by the scene, the size and the local time.
    std::string SnapshotName() const;
};

}  // namespace KavoGame::MiniMap
