/*
 * Maps signs and posters to rectangles on numbered pages, and moves those pages from painters to a
 * texture. PaintAtlas gathers the painted canvases in the order of `Page`, and BakeAtlas writes
 * them out under those numbers. AtlasMaterial goes the other way: it reads the numbered pictures
 * back through LoadPages and stacks them into one texture, so the bake has to come first.
 */
#include "content/art/atlas/atlas.h"

#include <fmt/format.h>

#include "content/art/atlas/pages.h"
#include "content/baked.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPageCount = static_cast<int>(Page::Count);

// Whole pages come from the quotient and the row from the remainder, counted from v = 0. Sign 9 at
// four to a page gives the third sign page, v from 0.25 to 0.5, less the margin.
Cutting RowOf(Page firstPage, int index, int rowsPerPage) {
    const float height = 1.f / static_cast<float>(rowsPerPage);
    constexpr float kMargin = 1.5f / Canvas::kPixels;  // keeps the neighbouring rows out
    return {static_cast<Page>(static_cast<int>(firstPage) + index / rowsPerPage),
            Rect::FromSize({0.f, height * static_cast<float>(index % rowsPerPage)}, {1.f, height}).Grown(-kMargin)};
}

std::vector<Picture> LoadPages() {
    std::vector<Picture> pages;
    for (int page = 0; page < kPageCount; ++page) {
        pages.push_back(ReadBakedPicture(fmt::format("atlas/{}.png", page), Int2{Canvas::kPixels}));
    }
    return pages;
}

}  // namespace

Cutting CuttingOf(Sign sign) {
    return RowOf(Page::FirstSigns, static_cast<int>(sign), pages::kSignsPerPage);
}

Cutting PosterCutting(int poster) {
    return RowOf(Page::FirstPosters, poster, pages::kPostersPerPage);
}

// `merge` keeps the entry already there when two painters supply the same page, and `at` throws
// when none does.
std::vector<Picture> PaintAtlas() {
    pages::Pages painted = pages::Surfaces();
    painted.merge(pages::Facades());
    painted.merge(pages::Lettering());
    std::vector<Picture> stack;
    for (int page = 0; page < kPageCount; ++page) stack.push_back(painted.at(static_cast<Page>(page)).Result());
    return stack;
}

void BakeAtlas(const std::filesystem::path& folder) {
    for (int page = 0; const Picture& picture : PaintAtlas())
        WriteBaked(folder / fmt::format("{}.png", page++), picture);
}

Asset<Material> AtlasMaterial() {
    return Cached([] {
        return MakeMaterial({.name = "Atlas", .texture = MakeTexture(LoadPages(), {.repeats = true, .mipmaps = true})});
    });
}

}  // namespace content
