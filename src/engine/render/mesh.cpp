/*
 * Fills meshes and checks what they are filled with. Whether the triangles come at once, as parts
 * to join, from a delayed maker or by a rebuild, they end in Finish, which refuses data that does
 * not fit and derives the sections, bounds and gloss. Finish only adds to bounds and gloss, so it
 * must start from fresh or cleared contents.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Mesh::Mesh(MeshData triangles) {
    triangles.vertices.shrink_to_fit();
    triangles.indices.shrink_to_fit();
    Rebuild([&](MeshData& empty) { empty = std::move(triangles); });
}

Mesh::Mesh(std::span<const MeshData> parts) {
    MeshData& data = contents.data;
    for (const MeshData& part : parts) {
        // A part's indices count from its own first vertex, so they move up by the vertices
        // already joined: after a part of 4, index 2 becomes 6.
        const auto firstVertex = static_cast<std::uint32_t>(data.vertices.size());
        contents.sections.push_back(
            {static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(part.indices.size())});
        data.vertices.insert(data.vertices.end(), part.vertices.begin(), part.vertices.end());
        data.skin.insert(data.skin.end(), part.skin.begin(), part.skin.end());
        data.tangents.insert(data.tangents.end(), part.tangents.begin(), part.tangents.end());
        for (const std::uint32_t index : part.indices) data.indices.push_back(firstVertex + index);
    }
    contents.Finish();
}

void Mesh::MakePending() const {
    // The maker is taken out before it is called, so it runs at most once. If it throws, the mesh
    // stays empty.
    contents.data = std::exchange(pending, nullptr)();
    contents.Finish();
}

void Mesh::Contents::Clear() {
    data.vertices.clear();
    data.indices.clear();
    data.skin.clear();
    data.tangents.clear();
    sections.clear();
    bounds = {};
    hasGloss = false;
}

void Mesh::Contents::Finish() {
    const std::size_t count = data.vertices.size();
    const bool skinFits = data.skin.empty() || data.skin.size() == count;
    const bool tangentsFit = data.tangents.empty() || data.tangents.size() == count;
    if (!skinFits || !tangentsFit ||
        std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; })) {
        Clear();
        throw std::invalid_argument("A mesh's indices, skin or tangents do not fit its vertices");
    }
    if (sections.empty()) sections.push_back({0, static_cast<std::uint32_t>(data.indices.size())});
    for (const Vertex& vertex : data.vertices) {
        bounds.Include(vertex.position);
        hasGloss |= vertex.gloss > 0.f;
    }
}

}  // namespace engine
