/*
 * Keeps copies of meshes and textures on the device in step with their assets. Bind finds or makes
 * the copy through Held, and uploads when its revision differs from the asset's. Asset and store
 * each hold a shared pointer to the copy, so the use count tells Sweep which assets have gone.
 * Whatever creates or frees copies here needs the context to be current.
 */
#include "engine/render/internal/gpu_store.h"

#include <cstddef>
#include <cstring>

#include "engine/render/internal/shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::detail {
namespace {

/// Of the extension for textures that stay sharp at a slant.
constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr float kAnisotropy = 8.f;

bool HasAnisotropy() {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "texture_filter_anisotropic");
}

/// The store shares each copy with its asset, and holds it alone once the asset has gone.
template <class Copy>
bool InUse(const std::shared_ptr<Copy>& copy) {
    return copy.use_count() > 1;
}

template <class Copy>
Copy& Held(std::shared_ptr<Copy>& copy, std::vector<std::shared_ptr<Copy>>& store) {
    // `copy` is the asset's own pointer, so assigning it is what shares the new copy. A negative
    // revision marks one that an earlier store emptied; it is replaced, since this store does not
    // hold it.
    if (!copy || copy->revision < 0) copy = store.emplace_back(std::make_shared<Copy>());
    return *copy;
}

}  // namespace

void DescribeVertices() {
    static_assert(offsetof(Vertex, gloss) == offsetof(Vertex, glow) + 2 * sizeof(float),
                  "glow, page and gloss are one");
    PointAttribute(kPositionInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(kNormalInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(kUvInput, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(kColorInput, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    PointAttribute(kFinishInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
    // Placement inputs step once per instance instead of once per vertex. Only that step is set
    // here, not where their data lies.
    for (GLuint row = 0; row < kPlacementRows; ++row) glVertexAttribDivisor(kPlacementInput + row, 1);
}

GpuStore::~GpuStore() {
    // Emptying the copies, rather than just letting go of them, deletes the OpenGL objects now
    // even if assets still share them, and puts the revision back to -1.
    for (const auto& mesh : meshes) *mesh = {};
    for (const auto& texture : textures) *texture = {};
}

void GpuStore::Bind(const Mesh& mesh) {
    GpuMesh& copy = Held(mesh.onDevice, meshes);
    // The vertex array must be bound before the uploads, because it records the index buffer and
    // the inputs. Otherwise the mesh bound before would receive them; later calls need only this
    // line.
    glBindVertexArray(copy.layout.Name());
    if (std::exchange(copy.revision, mesh.revision) == mesh.revision) return;
    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.Data().vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Data().indices, GL_STATIC_DRAW);
    DescribeVertices();
}

void GpuStore::Bind(const Texture& texture) {
    GpuTexture& copy = Held(texture.onDevice, textures);
    const GLenum target = texture.Pages().size() > 1 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    glBindTexture(target, copy.pixels.Name());
    if (std::exchange(copy.revision, texture.revision) != texture.revision) UploadBound(texture, target);
}

void GpuStore::UploadBound(const Texture& texture, GLenum target) const {
    const Int2 size = texture.Size();
    if (target == GL_TEXTURE_2D) {
        glTexImage2D(target, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().Pixels().data());
    } else {
        const auto count = static_cast<GLsizei>(texture.Pages().size());
        // Reserves all layers without data; each page then fills one.
        glTexImage3D(target, 0, GL_RGBA8, size.x, size.y, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLint layer = 0;
        for (const Picture& page : texture.Pages())
            glTexSubImage3D(target, 0, 0, 0, layer++, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            page.Pixels().data());
    }

    const Sampling& sampling = texture.HowSampled();
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    // The default filter expects mipmaps, and a texture without them would count as incomplete, so
    // this is set even when none are made.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (!sampling.mipmaps) return;

    // Mipmaps are made from the full size, so the pixels must be uploaded by now.
    glGenerateMipmap(target);
    // Blending two sizes doubles a software renderer's dearest work.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (!software && HasAnisotropy()) glTexParameterf(target, kMaxAnisotropy, kAnisotropy);
}

GLuint GpuStore::FramebufferOf(const Texture& texture) {
    Bind(texture);
    // A texture must not be sampled while it is drawn into, so it does not stay bound. Bind was
    // still needed, to create the copy and its storage.
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture.onDevice->surface.Framebuffer(texture.Size(), 0, texture.onDevice->pixels.Name());
}

void GpuStore::Sweep() {
    const auto abandoned = [](const auto& copy) { return !InUse(copy); };
    // The store's pointer is the last one, so erasing it deletes the OpenGL objects too.
    std::erase_if(meshes, abandoned);
    std::erase_if(textures, abandoned);
}

int GpuStore::ObjectsInUse() const {
    int count = 0;
    for (const auto& mesh : meshes)
        if (InUse(mesh)) count += mesh->layout.Exists() + mesh->vertices.Exists() + mesh->indices.Exists();
    for (const auto& texture : textures)
        if (InUse(texture)) count += texture->pixels.Exists() + texture->surface.Objects();
    return count;
}

}  // namespace engine::detail
