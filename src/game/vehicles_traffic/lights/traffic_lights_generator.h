#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace KavoGame::Traffic {

/// Puts up traffic lights under one container, in place of those that were there. The build runs it, not the game.
class TrafficLightsGenerator final : public engine::Component {
public:
    static constexpr std::string_view kContainerName = "Traffic Lights";

    /// Its children are the markers of the roads.
    engine::Ref<engine::Object> VehicleNodesContainer;
    /// All the lights of a junction of three roads, and of one of more.
    engine::Template TripleTrafficLights;
    engine::Template FourthTrafficLights;
    /// One assembly at each junction.
    void GenerateTrafficLightsPacks();

    std::string WorkpieceName;
    /// One light, with a child of that name.
    engine::Template ConfigurateWorkpiecePrefab;
    /// One light for each object of that name, with its child where that was. Their phases alternate, so list the
    /// approaches of a junction in their order around it.
    void GenerateTrafficLightsOnWorkpiece();

    /// Takes destroyed objects off the lists of all lights.
    static void ClearTrafficLightsLinks();

private:
    engine::Object& PrepareContainer();

    engine::Ref<engine::Object> trafficLightsContainer;  // "Traffic Lights"
};

}  // namespace KavoGame::Traffic
