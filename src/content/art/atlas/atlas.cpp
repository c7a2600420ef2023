#include "content/art/atlas/atlas.h"

#include "content/art/atlas/pages.h"
#include "content/baked.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/storage/binary.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPageCount = static_cast<int>(Page::Count);

Cutting RowOf(Page firstPage, int index, int rowsPerPage) {
    const float height = 1.f / static_cast<float>(rowsPerPage);
    constexpr float kMargin = 1.5f / Canvas::kPixels;  // keeps the neighbouring rows out
    return {static_cast<Page>(static_cast<int>(firstPage) + index / rowsPerPage),
            Rect::FromSize({0.f, height * static_cast<float>(index % rowsPerPage)}, {1.f, height}).Grown(-kMargin)};
}

std::vector<Picture> LoadPages() {
    const std::string bytes = ReadBaked("atlas/pages.bin");
    BinaryReader reader{bytes};
    std::vector<Picture> pages;
    for (int page = 0; page < kPageCount; ++page) {
        std::ranges::copy(reader.ReadArray<PackedColor>(), pages.emplace_back(Int2{Canvas::kPixels}).Pixels().begin());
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

std::vector<Picture> PaintAtlas() {
    pages::Pages painted = pages::Surfaces();
    painted.merge(pages::Facades());
    painted.merge(pages::Lettering());
    std::vector<Picture> stack;
    for (int page = 0; page < kPageCount; ++page) stack.push_back(painted.at(static_cast<Page>(page)).Result());
    return stack;
}

void BakeAtlas(const std::filesystem::path& folder) {
    BinaryWriter writer;
    for (const Picture& page : PaintAtlas()) writer.WriteArray(std::vector(page.Pixels().begin(), page.Pixels().end()));
    WriteBaked(folder / "pages.bin", writer.Bytes());
}

Asset<Material> AtlasMaterial() {
    return Cached([] {
        return MakeMaterial({.name = "Atlas", .texture = MakeTexture(LoadPages(), {.repeats = true, .mipmaps = true})});
    });
}

}  // namespace content
