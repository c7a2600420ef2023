#pragma once

#include <filesystem>

#include "engine/render/texture.h"

// The pictures behind title_art.h. Drawing them takes as long as all the rest of the start, so the build does it.
namespace content::screens {

engine::Picture DrawLogo();
engine::Picture DrawEveningSky();
engine::Picture DrawEveningCity();
void BakeTitlePictures(const std::filesystem::path& folder);

/// As they were baked.
engine::Asset<engine::Texture> LogoTexture();
engine::Asset<engine::Texture> EveningSkyTexture();
engine::Asset<engine::Texture> EveningCityTexture();

}  // namespace content::screens
