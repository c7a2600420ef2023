#pragma once

#include <map>

#include "content/art/atlas/atlas.h"
#include "content/art/atlas/canvas.h"
#include "content/art/kit/palette.h"
#include "engine/math/random.h"

// What the files that paint pages share.
namespace content::pages {

using Pages = std::map<Page, Canvas>;

inline constexpr int kSignsPerPage = 4;
inline constexpr int kPostersPerPage = 2;

Pages Surfaces();
Pages Facades();
Pages Lettering();

/// Black that covers only a little.
constexpr engine::Color Shadow(float depth) {
    return engine::Color::Hex(0x141826, depth);
}
/// From its bottom left corner and its size.
constexpr engine::Rect Area(float x, float y, float width, float height) {
    return engine::Rect::FromSize({x, y}, {width, height});
}

}  // namespace content::pages
