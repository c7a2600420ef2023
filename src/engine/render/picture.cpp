/*
 * Writes pictures as PNG and reads them back through stb. Both ways flip the rows, because a
 * picture starts with its bottom row and a PNG with its top one.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <memory>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

// Each byte of a pixel is one channel, so pixels pass to and from stb without conversion.
constexpr int kChannels = sizeof(PackedColor);

}  // namespace

bool Picture::SavePng(const std::filesystem::path& file) const {
    if (pixels.empty()) return false;
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    // The flip is a global setting of stb, so it is set before each use.
    stbi_flip_vertically_on_write(1);
    // The PNG is encoded in memory first, so a failed encoding writes no file.
    return stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), size.x * kChannels) != 0 &&
           files::Write(file, png);
}

std::optional<Picture> Picture::FromPng(std::span<const std::byte> bytes) {
    Int2 size;
    stbi_set_flip_vertically_on_load(1);
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, kChannels),
        stbi_image_free};
    if (!decoded) return std::nullopt;
    Picture picture{size};
    std::memcpy(static_cast<void*>(picture.pixels.data()), decoded.get(), picture.Pixels().size_bytes());
    return picture;
}

}  // namespace engine
