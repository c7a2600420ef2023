#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

// The font files. Lengths are shares of the font size, unless they are said to be pixels.
namespace engine::ui::faces {

/// The first three are the weights.
enum class Face : std::uint8_t { Regular, SemiBold, ExtraBold, Icons };

/// The height of a capital letter; lines are centred by it.
inline constexpr float kCapHeight = 0.727f;

/// The ground for glyphs: blending with it does not darken their edges.
inline constexpr PackedColor kClearWhite{255, 255, 255, 0};

struct Glyph {
    Face face = Face::Regular;
    std::uint16_t index = 0;
    float advance = 0.f;
};

/// How much of each pixel a shape covers. Row 0 is the bottom one.
struct Coverage {
    Int2 size;
    /// From the shape's origin to its bottom left pixel.
    Int2 offset;
    std::vector<std::uint8_t> alpha;

    /// Adds it to the alpha of a picture, with its origin at `origin`.
    void Stamp(Picture& picture, Int2 origin) const;
};

/// Whether the bytes are a font file whose tables all lie inside it. FreeType opens one that is cut short, and the
/// kerning would be read past its end.
bool IsWholeFont(std::string_view bytes);

/// Characters of the private-use area come from the icon font. A font that cannot be read is logged, and another takes
/// its place; this throws only if none can be read.
Glyph Find(char32_t code, Weight weight);
float Kerning(const Glyph& left, const Glyph& right);
/// At a font size of `pixels`, moved right by `shift` pixels, and grown by `rim` pixels all round.
Coverage Rasterise(const Glyph& glyph, float pixels, float shift = 0.f, float rim = 0.f);

}  // namespace engine::ui::faces
