#include "content/screens/title_pictures.h"

#include <fmt/core.h>

#include "engine/storage/binary.h"
#include "engine/storage/files.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr const char* kLogoFile = "logo";
constexpr const char* kSkyFile = "sky";
constexpr const char* kCityFile = "city";

/// As bare pixels: unpacking a PNG would cost much of what baking saves.
void Write(const std::filesystem::path& file, const Picture& picture) {
    BinaryWriter writer;
    writer.Write(picture.Size());
    writer.WriteArray(std::vector(picture.Pixels().begin(), picture.Pixels().end()));
    if (!files::Write(file, writer.Bytes())) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

Picture Read(const char* name) {
    const std::string bytes = files::ReadData(fmt::format("baked/title/{}", name)).value_or("");
    BinaryReader reader{bytes};
    Picture picture{reader.Read<Int2>()};
    const std::string_view pixels = reader.ReadText();
    pixels.copy(reinterpret_cast<char*>(picture.Pixels().data()), picture.Pixels().size_bytes());
    return picture;
}

}  // namespace

void BakeTitlePictures(const std::filesystem::path& folder) {
    Write(folder / kLogoFile, DrawLogo());
    Write(folder / kSkyFile, DrawEveningSky());
    Write(folder / kCityFile, DrawEveningCity());
}

Asset<Texture> LogoTexture() {
    return Cached([] { return MakeTexture(Read(kLogoFile), {.mipmaps = true}); });
}

Asset<Texture> EveningSkyTexture() {
    return Cached([] { return MakeTexture(Read(kSkyFile)); });
}

Asset<Texture> EveningCityTexture() {
    return Cached([] { return MakeTexture(Read(kCityFile)); });
}

}  // namespace content::screens
