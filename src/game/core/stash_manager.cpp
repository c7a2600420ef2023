/*
 * At the start each managed object is filed under the sector where it stands, and switched on or
 * off to match the sectors active at that moment. From then on sector events switch whole lists at
 * once. An object that moves later stays in the list of its first sector. UpdateObjects fills the
 * list that OnStart empties, so what it adds after that is not filed.
 */
#include "game/core/stash_manager.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/base/log.h"
#include "game/core/sector_manager.h"
#include "game/mission/traffic/road_nodes.h"
#include "game/world/props/object_respawner.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

StashManager& StashManager::Instance() {
    if (!instance) throw std::runtime_error("StashManager is not initialized");
    return *instance;
}

void StashManager::OnCreate() {
    if (!instance) instance = this;
}

void StashManager::OnStart() {
    SectorManager& sectors = SectorManager::Instance();
    const std::vector<int> active = sectors.GetAllActiveSectors();
    // The exchange empties the member at once, and the loop runs over the old list, which lives
    // until the loop ends.
    for (const Ref<Object>& object : std::exchange(ObjectsToManage, {})) {
        const int sector = sectors.GetSector(object->Position());
        objectsMap[sector].push_back(object);
        object->SetActive(std::ranges::find(active, sector) != active.end());
    }
    // Listening starts after the sorting, so that the first event finds the map filled.
    sectors.AddOnActivateListener({*this, &StashManager::SectorsToUnstash});
    sectors.AddOnDeactivateListener({*this, &StashManager::SectorsToStash});
}

void StashManager::ToggleSectorsObjects(std::span<const int> sectors, bool toggle) {
    for (const int sector : sectors) {
        // A sector without objects has no entry, and find, unlike the index operator, does not add
        // an empty one.
        const auto found = objectsMap.find(sector);
        if (found == objectsMap.end()) continue;
        for (const Ref<Object>& object : found->second) object->SetActive(toggle);
    }
}

void StashManager::UpdateObjects() {
    // Empty references go first, so that they are not counted in `before`.
    std::erase_if(ObjectsToManage, [](const Ref<Object>& object) { return !object; });
    const std::size_t before = ObjectsToManage.size();
    std::unordered_set<const Object*> known;
    for (const Ref<Object>& object : ObjectsToManage) known.insert(object.Pointer());
    const auto add = [&](const auto& components) {
        for (const auto& component : components) {
            // The insert succeeds once per object, so one that is already listed, or has two of
            // these components, is not added twice.
            if (known.insert(&component->Self()).second) ObjectsToManage.emplace_back(component->Self());
        }
    };

    const auto props = RootCity->GetAllInChildren<PseudoDynamicObject>(Search::InactiveToo);
    add(props);
    add(FindComponents<ObjectRespawner>(Search::InactiveToo));
    add(FindComponents<game::TrafficLight>(Search::InactiveToo));
    log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", ObjectsToManage.size() - before,
              props.size(), ObjectsToManage.size());
}

}  // namespace KavoGame::GlobalComponent
