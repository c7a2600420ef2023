/*
 * Merges the fixed parts of a layout into chunks, so that many models share one mesh. MergeScenery
 * sends ground, fixtures, buildings and props in turn to a Merger, which picks a grid cell by kind
 * and position and appends the geometry there. A chunk holds a near mesh and a distant one, and a
 * model may feed both or just one. Take ends the work by moving the chunks out.
 */
#include "content/city/scenery.h"

#include <map>

#include "content/city/building_model.h"
#include "content/city/ground_model.h"

namespace content::city {

using namespace engine;

namespace {

/// In metres. The smaller a chunk, the less is drawn for nothing, and the more draw calls there are.
float ChunkSize(Chunk::Kind kind) {
    constexpr float kBlock = 88.f;
    switch (kind) {
        case Chunk::Kind::Ground: return kBlock * 1.5f;
        case Chunk::Kind::Structures: return kBlock;
        // Trim gets 44 m, so two trim cells fit across one structure cell of 88 m.
        default: return kBlock * 0.5f;
    }
}

// Must not be given the same mesh twice: growing `mesh` would invalidate the loop over `part`.
void Append(MeshData& mesh, const MeshData& part, const Pose& pose = {}, Color tint = kWhite) {
    // Taken before the vertices go in, since the part's indices count from its own start: with 8
    // vertices present, index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vertex vertex : part.vertices) {
        vertex.position = pose.Apply(vertex.position);
        vertex.normal = pose.rotation * vertex.normal;
        vertex.color = Pack(Unpack(vertex.color) * tint);
        mesh.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(first + index);
}

class Merger {
public:
    Chunk& At(Chunk::Kind kind, Vec3 position) {
        // A block lies around the origin, so the borders fall on the streets.
        const Vec2 cell = OnPlan(position) / ChunkSize(kind) + (kind == Chunk::Kind::Trim ? 0.f : 0.5f);
        // Floor, not truncation, keeps the cells on both sides of zero apart. Structures at x = 50
        // fall in cell 1 (50 / 88 + 0.5 = 1.07).
        return chunks.try_emplace({kind, FloorToInt(cell.x), FloorToInt(cell.y)}, Chunk{kind}).first->second;
    }

    /// Only from afar, for something that has a renderer of its own close by.
    void AddDistant(const Model& model) {
        if (!model.IsEmpty()) Append(At(Chunk::Kind::Structures, model.Bounds().Center()).distant, model.Build());
    }

    /// `detail` shows only close by.
    void Add(Chunk::Kind kind, const Model& model, const Model& detail = {}) {
        if (model.IsEmpty()) return;
        // The centre decides for the whole model, detail included, even where it reaches over a
        // border.
        Chunk& chunk = At(kind, model.Bounds().Center());
        const MeshData mesh = model.Build();
        Append(chunk.near, mesh);
        if (kind != Chunk::Kind::Trim) Append(chunk.distant, mesh);
        Append(chunk.near, detail.Build());
    }

    void Add(const PlacedProp& placed) {
        const PropDesign& design = DesignOf(placed.prop);
        // A prop without a distant form is left out altogether, near mesh included.
        if (design.distant.IsEmpty()) return;
        // Built once for each kind of prop, then copied with the pose and tint of each placement.
        if (!props.contains(placed.prop)) props[placed.prop] = {{}, design.model.Build(), design.distant.Build()};
        Chunk& chunk = At(Chunk::Kind::Structures, placed.pose.position);
        Append(chunk.near, props[placed.prop].near, placed.pose, placed.tint);
        Append(chunk.distant, props[placed.prop].distant, placed.pose, placed.tint);
    }

    std::vector<Chunk> Take() {
        std::vector<Chunk> all;
        for (auto& [cell, chunk] : chunks) all.push_back(std::move(chunk));
        return all;
    }

private:
    std::map<std::tuple<Chunk::Kind, int, int>, Chunk> chunks;
    std::map<Prop, Chunk> props;
};

}  // namespace

std::vector<Chunk> MergeScenery(const Layout& layout) {
    using enum Chunk::Kind;
    Merger merger;
    for (const GroundPiece& piece : GroundOf(layout)) merger.Add(Ground, piece.model, piece.detail);
    for (const Fixture& fixture : layout.fixtures) {
        if (fixture.isSeeThrough) {
            merger.AddDistant(fixture.model);
            continue;
        }
        // Paving and the like, with its top less than 0.1 m above the ground, joins the larger
        // ground cells.
        const bool liesFlat = fixture.isTerrain || fixture.model.Bounds().max.y < kGroundLevel + 0.1f;
        merger.Add(liesFlat ? Ground : Structures, fixture.model);
        merger.Add(Trim, fixture.detail);
    }
    for (const Building& building : layout.buildings) {
        merger.Add(Structures, ShellOf(building));
        merger.Add(Trim, TrimOf(building));
    }
    for (const PlacedProp& placed : layout.props) merger.Add(placed);
    return merger.Take();
}

}  // namespace content::city
