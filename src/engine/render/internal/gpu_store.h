#pragma once

#include <memory>
#include <vector>

#include "engine/render/internal/gl.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::detail {

struct GpuMesh {
    int revision = -1;  // of what was uploaded; negative while the store does not hold it
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

struct GpuTexture {
    int revision = -1;
    GlTexture pixels;
    Surface surface;  // for a camera's target
};

/// Points the inputs of the bound vertex array at the `Vertex`es in the bound array buffer.
void DescribeVertices();

/// The device's copies of meshes and textures. An asset shares its copy with the store, which alone calls OpenGL, so
/// assets can come and go with or without a context, and can outlive one.
class GpuStore {
public:
    explicit GpuStore(bool softwareRenderer) : software(softwareRenderer) {}
    ~GpuStore();

    /// Both upload first if the asset is new or has changed.
    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture);
    GLuint FramebufferOf(const Texture& texture);

    /// Frees the copies of assets that have gone.
    void Sweep();
    /// How many of OpenGL's objects hold the copies of assets that are still there.
    int ObjectsInUse() const;

private:
    void UploadBound(const Texture& texture, GLenum target) const;

    bool software;
    std::vector<std::shared_ptr<GpuMesh>> meshes;
    std::vector<std::shared_ptr<GpuTexture>> textures;
};

}  // namespace engine::detail
