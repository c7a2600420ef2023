#pragma once

#include <span>
#include <vector>

#include "engine/render/internal/draw_list.h"

namespace engine::detail {

/// The upper three rows of a matrix.
using Placement = std::array<Vec4, 3>;

/// One draw call.
struct Batch {
    /// The first of its items, which speaks for all.
    const DrawItem* item = nullptr;
    bool nearLight = false;
    /// Of its mesh; or of the loose indices, if its items are not rigid meshes.
    Mesh::Section indices;
    std::uint32_t firstPlacement = 0;
    int placementCount = 0;
};

/// Where a point light reaches.
struct LightReach {
    Vec3 center;
    float radius = 0.f;
};

/// Puts the items of a list in their order of drawing, and joins those that can share a draw call: opaque ones from
/// front to back, so that hidden pixels are never shaded, then see-through ones from back to front.
class Batches {
public:
    void Build(std::span<const DrawItem> items, std::span<const LightReach> lights);

    std::span<const Batch> Opaque() const { return std::span{batches}.first(opaqueCount); }
    std::span<const Batch> SeeThrough() const { return std::span{batches}.subspan(opaqueCount); }
    /// The first is the identity, for loose vertices.
    std::span<const Placement> Placements() const { return placements; }
    std::span<const std::uint32_t> LooseIndices() const { return looseIndices; }

private:
    struct Entry {
        const DrawItem* item;
        bool nearLight;
    };

    void Join(std::span<const Entry> sorted);
    void Extend(Batch& batch, const DrawItem& item);

    std::vector<Entry> opaque;
    std::vector<Entry> seeThrough;
    std::vector<Batch> batches;
    std::size_t opaqueCount = 0;
    std::vector<Placement> placements;
    std::vector<std::uint32_t> looseIndices;
};

/// Whether its pose turns it inside out.
inline bool IsMirrored(const DrawItem& item) {
    return item.pose.scale.x * item.pose.scale.y * item.pose.scale.z < 0.f;
}

}  // namespace engine::detail
