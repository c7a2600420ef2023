#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/math/geometry.h"

namespace engine {
class Picture;
struct Material;
}  // namespace engine

namespace content {

/// The pages of the one texture that the scenery uses. Each repeats in both directions, so that a road or a whole
/// facade is two triangles. Those marked "tinted" are nearly white, and take their colour from the model's paint.
enum class Page : std::uint8_t {
    Plain,
    // Ground
    Asphalt,
    Crossing,  ///< stripes that run along v
    Paving,
    Flagstones,
    Grass,
    Sand,
    Slabs,
    Roofing,  ///< tinted
    Helipad,
    Flowers,
    Surf,  ///< foam along u, with the wet sand above it
    // Materials, all tinted
    Planks,
    Railings,
    Stripes,
    RoofTiles,
    Foliage,
    Masonry,
    Corrugated,
    // Upper floors: two bays wide and two floors high
    RedBrick,
    BrownBrick,
    Loft,
    Stucco,    ///< tinted
    Shutters,  ///< tinted
    Ashlar,    ///< tinted
    Siding,    ///< tinted
    // Towers: four bays wide and four floors high
    BlueGlass,
    GreenGlass,
    DarkGlass,
    Ribbons,  ///< tinted
    Piers,    ///< tinted
    // Ground floors: one front wide
    Grocer,
    Boutique,
    Diner,
    Workshop,
    Armoury,
    Doorway,  ///< tinted
    Lobby,
    Shed,         ///< tinted
    LoadingDoor,  ///< tinted
    // Lettering, in rows
    FirstSigns,
    FirstPosters = FirstSigns + 7,
    Count = FirstPosters + 2,
};

/// A board with a name on it, four times as wide as it is high.
enum class Sign : std::uint8_t {
    Hospital,
    Police,
    Weapons,
    Metro,
    Airfield,
    Port,
    Freight,
    Spire,
    /// From here on come the names of shops: `kNamesPerTrade` for each of the pages from `Grocer` to `Workshop`.
    FirstShop,
    Count = 28,
};

inline constexpr int kNamesPerTrade = 5;
inline constexpr int kPosterCount = 4;

/// A part of a page.
struct Cutting {
    Page page = Page::Plain;
    engine::Rect uv;
};

Cutting CuttingOf(Sign sign);
/// Twice as wide as it is high.
Cutting PosterCutting(int poster);

/// The material for models that show pages.
engine::Asset<engine::Material> AtlasMaterial();

/// Paints all the pages, which is slow. The game reads what the build baked.
std::vector<engine::Picture> PaintAtlas();
void BakeAtlas(const std::filesystem::path& folder);

}  // namespace content
