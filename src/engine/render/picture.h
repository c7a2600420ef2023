#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// Pixels in memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
class Picture {
public:
    Picture() = default;
    explicit Picture(Int2 pixelSize, PackedColor fill = {0, 0, 0, 0})
        : size(pixelSize), pixels(static_cast<std::size_t>(size.x * size.y), fill) {}

    Int2 Size() const { return size; }
    PackedColor& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    PackedColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    std::span<PackedColor> Pixels() { return pixels; }
    std::span<const PackedColor> Pixels() const { return pixels; }

    /// False if the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    static std::optional<Picture> FromPng(std::span<const std::byte> bytes);

private:
    Int2 size;
    std::vector<PackedColor> pixels;
};

}  // namespace engine
