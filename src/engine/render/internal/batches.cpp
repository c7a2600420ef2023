/*
 * Sorts items, then joins neighbours with equal keys into batches, writing the placements and
 * loose indices that their draw calls read. Opaque items are sorted twice, first by key so that
 * sharers meet, then as batches into drawing order. See-through ones are sorted once, by drawing
 * order, so they are joined just where sharers happen to be adjacent. Batches point into the span
 * given to Build, which must stay in place until they are drawn.
 */
#include "engine/render/internal/batches.h"

#include <algorithm>
#include <tuple>

namespace engine::detail {
namespace {

using Kind = DrawItem::Kind;

constexpr float kDistant = 60.f;  // metres

/// Equal for items that one call can draw.
auto SharingKey(const DrawItem& item, bool nearLight) {
    // Bent meshes and quads copy their indices into one shared buffer, so their mesh and section
    // may differ within a call.
    const bool rigid = item.kind == Kind::Mesh;
    const auto address = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    return std::tuple{address(item.material),
                      address(item.texture),
                      address(item.overlay),
                      item.kind,
                      address(rigid ? item.mesh : nullptr),
                      rigid ? item.section.first : 0u,
                      item.mesh && item.mesh->HasGloss(),
                      IsMirrored(item),
                      nearLight};
}

/// Water lies under everything and is dear to shade, so it comes after all that may hide it. What is distant has many
/// triangles and few pixels: after all that is near, it is set up while those pixels are being filled.
auto OpaqueOrder(const Batch& batch) {
    // False sorts before true, so decals come last of all. An item at 70 m follows one at 5 m even
    // if its order is lower, other flags being equal.
    const DrawItem& item = *batch.item;
    return std::tuple{item.material->decal,
                      item.material->shading == Shading::Water,
                      item.distance > kDistant,
                      item.order,
                      item.distance,
                      &item};
}

Placement PlacementOf(const Pose& pose) {
    // GLM stores columns, so the transpose gives rows; the fourth is (0, 0, 0, 1) for a pose and
    // need not be kept.
    const Mat4 rows = glm::transpose(pose.Matrix());
    return {rows[0], rows[1], rows[2]};
}

}  // namespace

void Batches::Build(std::span<const DrawItem> items, std::span<const LightReach> lights) {
    opaque.clear();
    seeThrough.clear();
    batches.clear();
    looseIndices.clear();
    placements.assign(1, PlacementOf({}));

    for (const DrawItem& item : items) {
        const auto reaches = [&](const LightReach& light) {
            return Distance(item.bounds.ClosestPoint(light.center), light.center) < light.radius;
        };
        // Other shadings take no point lights, and flagging them would split their batches for
        // nothing.
        const bool nearLight = item.material->shading == Shading::Lit && std::ranges::any_of(lights, reaches);
        (item.material->IsSeeThrough() ? seeThrough : opaque).push_back({&item, nearLight});
    }

    // Distance as the second key makes the first item of a batch its nearest, and OpaqueOrder goes
    // by that item.
    std::ranges::sort(opaque, {}, [](const Entry& entry) {
        return std::pair{SharingKey(*entry.item, entry.nearLight), entry.item->distance};
    });
    Join(opaque);
    std::ranges::sort(batches, {}, OpaqueOrder);
    // Counted before the see-through batches are appended, since this is where the two spans part.
    opaqueCount = batches.size();

    std::ranges::sort(seeThrough, {}, [](const Entry& entry) {
        return std::tuple{entry.item->order, -entry.item->distance, entry.item};
    });
    Join(seeThrough);
}

void Batches::Join(std::span<const Entry> sorted) {
    const Entry* leader = nullptr;
    for (const Entry& entry : sorted) {
        if (!leader || SharingKey(*leader->item, leader->nearLight) != SharingKey(*entry.item, entry.nearLight)) {
            leader = &entry;
            Batch& batch = batches.emplace_back(Batch{entry.item, entry.nearLight});
            if (entry.item->kind == Kind::Mesh) {
                batch.indices = entry.item->section;
                // Taken before Extend adds the first placement. As just the last batch grows, its
                // placements and indices stay contiguous.
                batch.firstPlacement = static_cast<std::uint32_t>(placements.size());
            } else {
                batch.indices.first = static_cast<std::uint32_t>(looseIndices.size());
                batch.placementCount = 1;
            }
        }
        Extend(batches.back(), *entry.item);
    }
}

void Batches::Extend(Batch& batch, const DrawItem& item) {
    const auto addLoose = [&](std::span<const std::uint32_t> indices, std::uint32_t firstVertex) {
        const std::size_t start = looseIndices.size();
        looseIndices.insert(looseIndices.end(), indices.begin(), indices.end());
        // Indices count from the item's own first vertex and are shifted to its place among the
        // loose ones: corner 2 of an item's second quad, with firstLooseVertex 100, becomes 2 +
        // 100 + 4 = 106.
        for (std::uint32_t& index : std::span{looseIndices}.subspan(start)) index += firstVertex;
        batch.indices.count += static_cast<std::uint32_t>(indices.size());
    };
    switch (item.kind) {
        case Kind::Mesh:
            placements.push_back(PlacementOf(item.pose));
            ++batch.placementCount;
            break;
        case Kind::BentMesh:
            addLoose(std::span{item.mesh->Data().indices}.subspan(item.section.first, item.section.count),
                     item.firstLooseVertex);
            break;
        case Kind::Quads:
            for (std::uint32_t quad = 0; quad < item.quadCount; ++quad)
                addLoose(kQuadCorners, item.firstLooseVertex + quad * 4);
            break;
        // The batch stays without indices; it keeps the overlay's place in the order until
        // CameraPainter hands it to the overlay painter.
        case Kind::Overlay: break;
    }
}

}  // namespace engine::detail
