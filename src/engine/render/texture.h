#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/base/tally.h"
#include "engine/render/picture.h"

namespace engine {

namespace detail {
class GpuStore;
struct GpuTexture;
}  // namespace detail

/// How a texture is read.
struct Sampling {
    /// Whether it tiles; otherwise its edge goes on for ever.
    bool repeats = false;
    /// Keeps smaller copies, so that it does not shimmer from afar. For textures in the world.
    bool mipmaps = false;
    /// Whether neighbouring pixels are blended.
    bool smooth = true;
};

/// A picture to draw with. It reaches the graphics device when it is first drawn, so making one needs no device.
class Texture {
public:
    explicit Texture(Picture pixels, Sampling how = {});
    /// A stack of pages of one size, of which each vertex of a mesh names one. Each page tiles by itself. Only a
    /// material can use more than one page. Throws if there is none, or if their sizes differ.
    Texture(std::vector<Picture> stack, Sampling how);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Int2 Size() const { return Pixels().Size(); }
    const Sampling& HowSampled() const { return sampling; }
    /// What a camera draws into the texture does not show here.
    const Picture& Pixels() const { return pages.front(); }
    std::span<const Picture> Pages() const { return pages; }
    /// How many textures there are.
    static int Count() { return Tally<Texture>::Living(); }
    /// For changing or replacing the picture. Ask again for each change.
    Picture& Edit() {
        ++revision;
        return pages.front();
    }

private:
    friend class detail::GpuStore;

    std::vector<Picture> pages;
    Sampling sampling;
    int revision = 0;
    mutable std::shared_ptr<detail::GpuTexture> onDevice;
    [[no_unique_address]] Tally<Texture> tally;
};

inline Asset<Texture> MakeTexture(Picture pixels, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(pixels), sampling);
}
inline Asset<Texture> MakeTexture(std::vector<Picture> pages, Sampling sampling) {
    return std::make_shared<Texture>(std::move(pages), sampling);
}

}  // namespace engine
