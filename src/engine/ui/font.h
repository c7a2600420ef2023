#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/ui/artwork.h"

namespace engine::ui {

enum class Weight : std::uint8_t { Regular, SemiBold, ExtraBold };

struct Font {
    /// The height of the em square.
    float size = 20.f;
    Weight weight = Weight::Regular;
    /// Extra room after each letter, and the distance between lines, both as shares of the size.
    float tracking = 0.f;
    float lineHeight = 1.3f;

    bool operator==(const Font&) const = default;
};

/// The icon as a character, to stand inside a text.
std::string ToText(Icon icon);
/// What a reader sees of a text: its tags are left out.
std::string WithoutTags(std::string_view text);

/// A white icon on a clear square, from which to make a texture.
Picture IconPicture(Icon icon, int pixels);
/// One white line on a clear ground, cropped to its ink. The font's size is in pixels.
Picture TextPicture(std::string_view text, const Font& font);

}  // namespace engine::ui
