/*
 * Fills one container with traffic lights, either from the road graph, by how many links each node
 * has, or from placeholder objects found by name. Both ways empty the container first, so a run of
 * one also replaces what the other made.
 */
#include "game/vehicles_traffic/lights/traffic_lights_generator.h"

#include "engine/base/log.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/roads/node.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;

std::vector<Ref<Object>> FindAllNamed(std::string_view name) {
    std::vector<Ref<Object>> found;
    FindObjectIf(Search::ActiveOnly, [&](Object& object) {
        if (object.Name() == name) found.emplace_back(object);
        // False keeps the search going, so that it passes every active object.
        return false;
    });
    return found;
}

/// Turns and moves `whole` until its `part` stands as `goal` does.
void Align(Object& whole, const Object& part, const Object& goal) {
    // Turning comes first, because it also shifts a part that lies off the origin of `whole`; the
    // move then reads the part's new position. With the part at 30 degrees of yaw, the goal at 90
    // and `whole` at 10, `whole` ends at 70.
    whole.SetRotation(goal.Rotation() * Inverse(part.Rotation()) * whole.Rotation());
    whole.Move(goal.Position() - part.Position());
}

}  // namespace

Object& TrafficLightsGenerator::PrepareContainer() {
    trafficLightsContainer = FindObject(kContainerName);
    if (!trafficLightsContainer) return *(trafficLightsContainer = CreateObject(std::string{kContainerName}));
    for (const Ref<Object> old : trafficLightsContainer->Children()) {
        // Once inactive, an old light's child can't be mistaken for a placeholder by FindAllNamed,
        // which must therefore run after this.
        old->SetActive(false).SetParent(nullptr);
        Destroy(old);
    }
    return *trafficLightsContainer;
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) return log::Error("Vehicle nodes container not found!");
    Object& container = PrepareContainer();
    for (const Ref<Node> node : VehicleNodesContainer->GetAllInChildren<Node>()) {
        // Two links or fewer make no junction. Three take the triple assembly, and four or more
        // the other.
        if (node->NodeLinks.size() <= 2) continue;
        const Template& assembly = node->NodeLinks.size() == 3 ? TripleTrafficLights : FourthTrafficLights;
        Object& copy = Spawn(assembly, node->Self().Position(), kNoRotation, container);
        copy.SetName(node->Self().Name() + "_" + copy.Name());
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    Object& container = PrepareContainer();
    for (bool redFirst = false; const Ref<Object> placeholder : FindAllNamed(WorkpieceName)) {
        Object& copy = Spawn(ConfigurateWorkpiecePrefab, container).SetActive(false);
        copy.GetInChildren<TrafficLight>()->RedFirst = std::exchange(redFirst, !redFirst);
        Align(copy, *copy.FindInTree(WorkpieceName), *placeholder);
        copy.SetActive(true);  // which is when a light takes up its phase
        placeholder->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const Ref<TrafficLight> light : FindComponents<TrafficLight>()) {
        // The entry stays even if its list runs empty, so the light's colours and times are
        // unchanged.
        for (LightObjects& entry : light->LightAndObjects) std::erase(entry.Objects, nullptr);
    }
}

}  // namespace KavoGame::Traffic
