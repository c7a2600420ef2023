/*
 * Blends weighted tables of templates into one and draws a template from the result. Both
 * averaging functions end in Normalize: AverageDistanceDistribution first scales a copy of each
 * table by its nearness and then hands the copies to AverageDistribution. GetRandomPrefab works on
 * raw weights too, since it measures its draw against the table's own sum.
 */
#include "game/vehicles_traffic/traffic/prefab_distribution.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/math/random.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;

constexpr float kLeastBlendedPercent = 0.1f;

float SumOf(const PrefabDistribution& table) {
    float sum = 0.f;
    for (const PrefabDistribution::Chance& chance : table.Chances) sum += chance.Percent;
    return sum;
}

}  // namespace

PrefabDistribution& PrefabDistribution::Normalize() {
    const float sum = SumOf(*this);
    for (Chance& chance : Chances) {
        // Three equal weights become 33.33 each, so the rounded sum can miss 100 slightly.
        const double percent = 100.f * chance.Percent / sum;
        chance.Percent = static_cast<float>(std::nearbyint(percent * 100.0) / 100.0);  // a half goes to the even
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(std::span<const PrefabDistribution> tables) {
    PrefabDistribution merged;
    for (const PrefabDistribution& table : tables) {
        for (const Chance& chance : table.Chances) {
            const auto same = std::ranges::find(merged.Chances, chance.Prefab, &Chance::Prefab);
            if (same == merged.Chances.end()) {
                merged.Chances.push_back(chance);
            } else {
                same->Percent += chance.Percent;
            }
        }
    }
    return merged.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(std::span<const AtDistance> tables) {
    float totalNearness = 0.f;
    for (const AtDistance& entry : tables) totalNearness += 1.f / entry.distance;

    std::vector<PrefabDistribution> shares;
    for (const auto& [table, distance] : tables) {
        // Works on a copy, so the caller's table keeps its weights. Normalising first makes tables
        // with different sums comparable.
        for (Chance& chance : shares.emplace_back(*table).Normalize().Chances) {
            // Tables at distances 10 and 30 count for 75 % and 25 %, so a chance of 40 in the
            // farther one becomes 10.
            chance.Percent = 1.f / distance * (chance.Percent / totalNearness);
            if (chance.Percent < kLeastBlendedPercent) chance.Percent = 0.f;
        }
    }
    return AverageDistribution(shares);
}

Template PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return {};
    const float draw = Random().Range(0.f, SumOf(*this));
    float reached = 0.f;
    for (const Chance& chance : Chances) {
        reached += chance.Percent;
        if (draw < reached) return chance.Prefab;
    }
    // Reached when the draw equals the full sum, as the comparison above is strict.
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances) status += fmt::format("{0}% - {1}\n", chance.Percent, chance.Prefab.Name());
    return status;
}

}  // namespace KavoGame::Traffic
