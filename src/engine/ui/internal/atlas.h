#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/internal/faces.h"

namespace engine::ui {

/// A quarter of a rounded rectangle, in pixels. At most one of `outline` and `halo` is above 0.
struct Corner {
    int radius = 0;
    float outline = 0.f;
    int halo = 0;
};

/// One white texture whose alpha holds glyphs and corners, each made when first asked for at exactly the size at which
/// it is shown, so that a whole screen takes one draw call. When it is full it starts a new texture: use a cell before
/// asking for the next.
class Atlas {
public:
    struct Cell {
        Rect uv;
        /// In pixels from the shape's origin.
        Rect area;
    };

    /// Glyphs come in this many horizontal positions within a pixel.
    static constexpr int kPhases = 3;

    /// With mipmaps it suits text in the world.
    explicit Atlas(bool mipmaps = false);

    const Asset<Texture>& CurrentTexture() const { return texture; }
    /// A place in every texture that is opaque white.
    Vec2 SolidUv() const;

    /// With a rim it is a little fatter, to lie under the plain one.
    const Cell& GlyphCell(const faces::Glyph& glyph, float pixels, int phase = 0, bool withRim = false);
    /// The top right corner, about the middle of its arc. Its first row and column repeat along the straight edges.
    const Cell& CornerCell(const Corner& corner);

private:
    void StartTexture(int side);
    const Cell& Insert(std::uint64_t key, const faces::Coverage& coverage);

    Sampling sampling;
    int padding;
    Asset<Texture> texture;
    std::unordered_map<std::uint64_t, Cell> cells;
    Int2 pen;
    int shelfHeight = 0;
};

}  // namespace engine::ui
