#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent {

/// Keeps loose props, respawners and the missions' traffic lights switched on only while their sector is active.
class StashManager final : public engine::Component {
public:
    /// Throws when the scene has none.
    static StashManager& Instance();

    /// Props are looked for below this.
    engine::Ref<engine::Object> RootCity;
    /// Emptied at the start, when they are sorted into their sectors for good.
    std::vector<engine::Ref<engine::Object>> ObjectsToManage;

    void SectorsToUnstash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(std::span<const int> sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(std::span<const int> sectors, bool toggle);
    /// For whoever builds the scene: adds what it holds to `ObjectsToManage`.
    void UpdateObjects();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::Ref<StashManager> instance;

    std::map<int, std::vector<engine::Ref<engine::Object>>> objectsMap;
};

class StashHelper final : public engine::Component {
public:
    void UpdateObjects() { Self().Get<StashManager>()->UpdateObjects(); }
};

}  // namespace KavoGame::GlobalComponent
