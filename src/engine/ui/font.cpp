/*
 * Turns icons and marked-up text into UTF-8 strings or into white pictures. Text for a picture is
 * laid out by a `Paragraph`, and its glyphs are rasterised one by one and stamped into a picture
 * just large enough for them.
 */
#include "engine/ui/font.h"

#include <climits>

#include "engine/ui/internal/markup.h"
#include "engine/ui/internal/paragraph.h"

namespace engine::ui {
namespace {

void AppendUtf8(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeads{0x00, 0xC0, 0xE0, 0xF0};
    const std::size_t following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The euro sign, U+20AC, has two following bytes: the lead is 0xE0 | 2 = 0xE2, then come 0x82
    // and 0xAC with six bits each.
    text += static_cast<char>(kLeads[following] | code >> 6 * following);
    for (std::size_t i = following; i-- > 0;) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::string ToText(Icon icon) {
    std::string text;
    AppendUtf8(text, icon.code);
    return text;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (MarkupReader reader{text}; const auto code = reader.Next();) AppendUtf8(plain, *code);
    return plain;
}

Picture IconPicture(Icon icon, int pixels) {
    Picture picture{Int2{pixels}, faces::kClearWhite};
    faces::Rasterise(faces::Find(icon.code, {}), static_cast<float>(pixels)).Stamp(picture, {});
    return picture;
}

Picture TextPicture(std::string_view text, const Font& font) {
    Paragraph paragraph;
    paragraph.SetValue(text);
    paragraph.SetFont(font);
    paragraph.Wrap(kInfinity);

    std::vector<faces::Coverage> glyphs;
    Int2 min{INT_MAX};
    Int2 max{INT_MIN};
    for (const Paragraph::Letter& letter : paragraph.Lines().front().letters) {
        faces::Coverage glyph = faces::Rasterise(letter.glyph, font.size);
        // Glyphs without ink, such as spaces, must not widen the crop.
        if (glyph.alpha.empty()) continue;
        // Letter positions are shares of the font size: 1.26 at size 20 is pixel 25.
        glyph.offset.x += RoundToInt(letter.x * font.size);
        min = glm::min(min, glyph.offset);
        max = glm::max(max, glyph.offset + glyph.size);
        glyphs.push_back(std::move(glyph));
    }
    // Without ink, `min` and `max` still hold their extreme starting values, so a single clear
    // pixel is returned.
    Picture picture{glyphs.empty() ? Int2{1} : max - min, faces::kClearWhite};
    for (const faces::Coverage& glyph : glyphs) glyph.Stamp(picture, -min);
    return picture;
}

}  // namespace engine::ui
