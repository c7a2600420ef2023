/*
 * Finds glyphs, their advances and their kerning in the font files, and turns their outlines into
 * pixel coverage. A font is read when it is first needed: its bytes are checked, then opened by
 * FreeType for outlines and by stb_truetype for kerning. Find picks a font that can be read and
 * notes it in the glyph, and Kerning and Rasterise go back to that same font. Advances and kerning
 * are kept per font as shares of the font size, so they serve every size.
 */
#include "engine/ui/internal/faces.h"

#include <stdexcept>

#include <ft2build.h>
#include <stb_truetype.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine::ui::faces {
namespace {

constexpr std::array kFiles{"fonts/Inter-Regular.otf", "fonts/Inter-SemiBold.otf", "fonts/Inter-ExtraBold.otf",
                            "fonts/MaterialIcons-Regular.ttf"};
constexpr float kUnitsPerPixel = 64.f;  // FreeType's fixed point

struct CloseLibrary {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

struct OpenFace {
    std::string bytes;
    bool isUnreadable = false;   // said once
    FT_Face outlines = nullptr;  // goes with the library
    stbtt_fontinfo pairs{};      // FreeType does not read the table that holds these fonts' kerning
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint32_t, float> kerning;

    float ToEm(long units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

// Members are destroyed in reverse order, so the library must stay declared after the faces.
// Closing it closes the FreeType faces too, and these still read from `bytes` until then.
struct Fonts {
    std::array<OpenFace, kFiles.size()> faces;
    std::unique_ptr<FT_LibraryRec_, CloseLibrary> library;
};

PerRun<Fonts> fonts;

}  // namespace

bool IsWholeFont(std::string_view bytes) {
    const auto number = [&](std::size_t at, std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    constexpr std::size_t kDirectory = 12;
    constexpr std::size_t kEntry = 16;
    if (bytes.size() < kDirectory) return false;
    // The first literal begins with a zero byte, so it needs its length: without the 4 it would be
    // an empty prefix, which matches any file.
    const bool isFont =
        bytes.starts_with(std::string_view{"\0\1\0\0", 4}) || bytes.starts_with("OTTO") || bytes.starts_with("true");
    if (!isFont) return false;
    const std::size_t tables = number(4, 2);
    if (bytes.size() < kDirectory + tables * kEntry) return false;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t entry = kDirectory + table * kEntry;
        // The sum is made in 64 bits, so two large 32-bit numbers cannot wrap round to a small one
        // and pass.
        if (number(entry + 8, 4) + number(entry + 12, 4) > bytes.size()) return false;
    }
    return true;
}

namespace {

void Load(OpenFace& face, const char* file) {
    if (FT_Library library = nullptr; !fonts->library && FT_Init_FreeType(&library) == 0) fonts->library.reset(library);
    // The bytes stay in the face because both font readers keep pointing into them. A file that
    // cannot be read becomes an empty string, which fails the check below and ends in the same
    // exception as a damaged one.
    face.bytes = files::ReadData(file).value_or("");
    const auto* bytes = reinterpret_cast<const unsigned char*>(face.bytes.data());
    if (!IsWholeFont(face.bytes) ||
        FT_New_Memory_Face(fonts->library.get(), bytes, std::ssize(face.bytes), 0, &face.outlines) != 0) {
        throw std::runtime_error(fmt::format("The font {} cannot be read", (files::DataFolder() / file).string()));
    }
    stbtt_InitFont(&face.pairs, bytes, 0);
}

OpenFace& Open(Face which) {
    const auto index = static_cast<std::size_t>(which);
    if (!fonts->faces[index].outlines) Load(fonts->faces[index], kFiles[index]);
    return fonts->faces[index];
}

/// The face asked for, or else the first that can be read: text stays legible, and icons show as boxes.
Face Readable(Face wanted) {
    // The wanted face may come up twice. By then it is marked unreadable and is skipped, so its
    // file is not read again and the error is logged once.
    for (const Face which : {wanted, Face::Regular, Face::SemiBold, Face::ExtraBold}) {
        OpenFace& face = fonts->faces[static_cast<std::size_t>(which)];
        if (face.isUnreadable) continue;
        try {
            Open(which);
            return which;
        } catch (const std::runtime_error& error) {
            log::Error("{}, so another is drawn in its place", error.what());
            face.isUnreadable = true;
        }
    }
    throw std::runtime_error("No font can be read");
}

}  // namespace

void Coverage::Stamp(Picture& picture, Int2 origin) const {
    for (int i = 0; i < std::ssize(alpha); ++i) {
        // In a shape 3 pixels wide, i = 7 is column 1 of row 2. What would fall outside the
        // picture lands on its border pixels.
        const Int2 at = glm::clamp(origin + offset + Int2{i % size.x, i / size.x}, Int2{0}, picture.Size() - 1);
        std::uint8_t& stamped = picture.At(at.x, at.y).a;
        // Taking the larger value lets neighbouring glyphs overlap without one erasing the other
        // or the sum overflowing.
        stamped = std::max(stamped, alpha[static_cast<std::size_t>(i)]);
    }
}

Glyph Find(char32_t code, Weight weight) {
    const bool isIcon = (code >= 0xE000 && code <= 0xF8FF) || code >= 0xF0000;
    const Face which = Readable(isIcon ? Face::Icons : static_cast<Face>(weight));
    OpenFace& face = Open(which);
    // The glyph is stored with the font that was really opened, which may be a substitute. A
    // character that the font lacks gets index 0, its sign for a missing glyph, and is remembered
    // as well.
    const auto [entry, isNew] = face.glyphs.try_emplace(code);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face.outlines, code);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units and need no size to be set: 1000 units in a font of
        // 2000 per em give 0.5.
        FT_Get_Advance(face.outlines, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {which, static_cast<std::uint16_t>(index), face.ToEm(advance)};
    }
    return entry->second;
}

float Kerning(const Glyph& left, const Glyph& right) {
    if (left.face != right.face || left.face == Face::Icons) return 0.f;
    OpenFace& face = Open(left.face);
    const auto [entry, isNew] = face.kerning.try_emplace(std::uint32_t{left.index} << 16 | right.index);
    if (isNew) entry->second = face.ToEm(stbtt_GetGlyphKernAdvance(&face.pairs, left.index, right.index));
    return entry->second;
}

Coverage Rasterise(const Glyph& glyph, float pixels, float shift, float rim) {
    const FT_Face face = Open(glyph.face).outlines;
    // Light hinting sharpens the horizontal edges of letters, and leaves their widths alone.
    const FT_Int32 hinting = glyph.face == Face::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // With no resolution given, a point equals a pixel, so 13.25 pixels are passed as 848. A
    // failure here or below returns an empty coverage, and the glyph shows as nothing.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixels * kUnitsPerPixel), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, hinting) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    const int growth = RoundToInt(rim * kUnitsPerPixel);
    if (growth > 0) FT_Outline_Embolden(&outline, 2 * growth);  // to the right and upwards
    // Emboldening by twice the growth moved only the right and top edges, so half is taken back to
    // spread the rim evenly. With a rim of 1 and a shift of a third, x moves by 21 - 64 = -43.
    FT_Outline_Translate(&outline, RoundToInt(shift * kUnitsPerPixel) - growth, -growth);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Int2 size{bitmap.width, bitmap.rows};
    Coverage coverage{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    // FreeType's first row is the top one, while a Coverage starts at the bottom, so the rows are
    // copied in reverse. They are `pitch` bytes apart, which can be more than the width.
    for (int row = size.y - 1; row >= 0; --row) {
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), start, start + size.x);
    }
    return coverage;
}

}  // namespace engine::ui::faces
