#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace KavoGame::Traffic {

/// A table of templates and how likely each is.
struct PrefabDistribution {
    struct Chance {
        engine::Template Prefab;
        /// A weight: they need not add up to 100.
        float Percent = 0.f;
    };
    struct AtDistance {
        const PrefabDistribution* table;
        float distance;
    };

    std::vector<Chance> Chances;

    /// Scales the weights to a sum of 100, in hundredths.
    PrefabDistribution& Normalize();
    /// Adds up the weights of each template, and normalises.
    static PrefabDistribution AverageDistribution(std::span<const PrefabDistribution> tables);
    /// The same, with each table counting the less the farther away it is. What is very rare drops out.
    static PrefabDistribution AverageDistanceDistribution(std::span<const AtDistance> tables);

    /// Empty for an empty table.
    engine::Template GetRandomPrefab() const;
    std::string GetStatusForLog() const;
};

/// Below the `TrafficManager`: who walks in the sectors around its object.
class CivilianWeightObject final : public engine::Component {
public:
    /// For the authors of the tables; the game does not read it.
    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace KavoGame::Traffic
