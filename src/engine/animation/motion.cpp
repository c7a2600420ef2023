/*
 * Builds blends and works out which clips a motion plays and how much of each. `Weigh` walks down
 * the tree: each blend splits its weight among its parts by the parameters' values, and the clips
 * at the leaves append their shares. The builders refuse layouts that this arithmetic cannot
 * handle.
 */
#include "engine/animation/motion.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

/// A smaller share cannot be seen, and is not worth sampling a clip for.
constexpr float kLeastWeight = 1e-3f;
// `WeighOnPlane` keeps its influences in an array of this size, so the builder must refuse more
// parts.
constexpr std::size_t kMostPartsOnPlane = 16;

[[noreturn]] void Refuse(Symbol parameter, std::string_view complaint) {
    throw std::invalid_argument(fmt::format("The blend by \"{}\" {}", parameter.Text(), complaint));
}

}  // namespace

Motion Blended(Symbol parameter, std::vector<Motion::Placed<float>> motions) {
    if (motions.empty()) Refuse(parameter, "is empty");
    Motion blend;
    blend.axes = {{parameter}};
    for (auto& [position, motion] : motions) {
        // `WeighOnLine` relies on rising positions: it stops at the first one that is not below
        // the value.
        if (!blend.parts.empty() && position <= blend.positions.back().x) Refuse(parameter, "is out of order");
        blend.positions.emplace_back(position, 0.f);
        blend.parts.push_back(std::move(motion));
    }
    return blend;
}

Motion Blended(Symbol x, Symbol y, std::vector<Motion::Placed<Vec2>> motions) {
    if (motions.empty() || motions.size() > kMostPartsOnPlane) Refuse(x, "has no motions, or too many");
    Motion blend;
    blend.axes = {{x}, {y}};
    for (auto& [position, motion] : motions) {
        // Two equal positions would make `Influence` divide by a distance of 0.
        if (std::ranges::count(blend.positions, position) > 0) Refuse(x, "has two motions in one place");
        blend.positions.push_back(position);
        blend.parts.push_back(std::move(motion));
    }
    return blend;
}

void Motion::Weigh(std::span<const float> parameters, float weight, std::vector<Share>& shares) const {
    // Drops a whole branch at once, so the shares of a blend may add up to slightly less than its
    // weight.
    if (weight < kLeastWeight) return;
    if (clip) shares.push_back({&clip->Data(), weight});
    if (axes.size() == 1) WeighOnLine(parameters, weight, shares);
    if (axes.size() == 2) WeighOnPlane(parameters, weight, shares);
}

void Motion::WeighOnLine(std::span<const float> parameters, float weight, std::vector<Share>& shares) const {
    const float value = parameters[axes[0].index];
    std::size_t above = 0;
    while (above + 1 < parts.size() && positions[above].x < value) ++above;
    const std::size_t below = above == 0 ? 0 : above - 1;
    // With positions 0, 0.5 and 1, the value 0.6 lies 0.2 of the way from the second to the third,
    // which get 0.8 and 0.2.
    const float t = InverseLerp(positions[below].x, positions[above].x, value);
    parts[below].Weigh(parameters, weight * (1.f - t), shares);
    parts[above].Weigh(parameters, weight * t, shares);
}

void Motion::WeighOnPlane(std::span<const float> parameters, float weight, std::vector<Share>& shares) const {
    const Vec2 point{parameters[axes[0].index], parameters[axes[1].index]};
    std::array<float, kMostPartsOnPlane> influences;
    float total = 0.f;  // the nearest part alone gives at least a half
    for (std::size_t i = 0; i < parts.size(); ++i) total += influences[i] = Influence(i, point);
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].Weigh(parameters, weight * influences[i] / total, shares);
}

/// A part's influence is 1 at its own position and falls to 0 on the way to each of the others; the lowest counts.
float Motion::Influence(std::size_t part, Vec2 point) const {
    float influence = 1.f;
    for (std::size_t other = 0; other < parts.size() && influence > 0.f; ++other) {
        if (other == part) continue;
        const Vec2 way = positions[other] - positions[part];
        // With parts at (0, 0), (1, 0) and (0, 1), the point (0.25, 0) gives influences of 0.75,
        // 0.25 and 0.
        influence = std::min(influence, 1.f - Dot(point - positions[part], way) / LengthSquared(way));
    }
    return std::max(influence, 0.f);
}

}  // namespace engine
