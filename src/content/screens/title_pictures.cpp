/*
 * Writes the title pictures to files and later reads them back as textures, so that the game
 * itself need not draw them.
 */
#include "content/screens/title_pictures.h"

#include "content/baked.h"

namespace content::screens {

using namespace engine;

// The functions below read the same file names under "title/", so `folder` must be that one, and a
// name must change in both places.
void BakeTitlePictures(const std::filesystem::path& folder) {
    WriteBaked(folder / "logo.png", DrawLogo());
    WriteBaked(folder / "sky.png", DrawEveningSky());
    WriteBaked(folder / "city.png", DrawEveningCity());
}

Asset<Texture> LogoTexture() {
    return Cached([] { return MakeTexture(ReadBakedPicture("title/logo.png"), {.mipmaps = true}); });
}

Asset<Texture> EveningSkyTexture() {
    return Cached([] { return MakeTexture(ReadBakedPicture("title/sky.png")); });
}

Asset<Texture> EveningCityTexture() {
    return Cached([] { return MakeTexture(ReadBakedPicture("title/city.png")); });
}

}  // namespace content::screens
