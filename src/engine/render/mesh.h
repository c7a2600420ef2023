#pragma once

#include <memory>
#include <span>

#include "engine/base/per_run.h"
#include "engine/base/tally.h"
#include "engine/math/geometry.h"
#include "engine/render/mesh_data.h"

namespace engine {

namespace detail {
class GpuStore;
struct GpuMesh;
}  // namespace detail

/// Triangles to draw, in one section for each material slot of the renderer. They reach the graphics device when they
/// are first drawn, so making a mesh needs no device.
class Mesh {
public:
    /// A run of the mesh's indices.
    struct Section {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    explicit Mesh(MeshData triangles = {});
    /// One section from each part. Either all parts are skinned, or none.
    explicit Mesh(std::span<const MeshData> parts);
    /// Calls `make` when the triangles or their bounds are first needed: never, in most runs without a window.
    explicit Mesh(std::function<MeshData()> make) : pending(std::move(make)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return Made().data; }
    std::span<const Section> Sections() const { return Made().sections; }
    const Bounds& LocalBounds() const { return Made().bounds; }
    int TriangleCount() const { return static_cast<int>(Data().indices.size() / 3); }
    bool HasGloss() const { return Made().hasGloss; }
    /// How many meshes there are.
    static int Count() { return Tally<Mesh>::Living(); }

    /// Makes the mesh anew, as one section: `fill(MeshData&)` gets it empty, with its memory kept. Like the
    /// constructors, it throws if an index or a skin does not fit the vertices.
    template <class Fill>
    void Rebuild(Fill&& fill) {
        pending = nullptr;
        ++revision;
        contents.Clear();
        fill(contents.data);
        contents.Finish();
    }

private:
    friend class detail::GpuStore;

    struct Contents {
        void Clear();
        void Finish();

        MeshData data;
        std::vector<Section> sections;
        Bounds bounds;
        bool hasGloss = false;
    };

    const Contents& Made() const {
        if (pending) [[unlikely]]
            MakePending();
        return contents;
    }
    void MakePending() const;

    mutable std::function<MeshData()> pending;
    mutable Contents contents;
    int revision = 0;
    mutable std::shared_ptr<detail::GpuMesh> onDevice;
    [[no_unique_address]] Tally<Mesh> tally;
};

inline Asset<Mesh> MakeMesh(MeshData triangles = {}) {
    return std::make_shared<Mesh>(std::move(triangles));
}
inline Asset<Mesh> MakeMesh(std::span<const MeshData> parts) {
    return std::make_shared<Mesh>(parts);
}
inline Asset<Mesh> MakeMeshLater(std::function<MeshData()> make) {
    return std::make_shared<Mesh>(std::move(make));
}

}  // namespace engine
