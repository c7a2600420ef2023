/*
 * Builds the city's mini map and the marks on it. AddMap lays a flat map plane under the seabed,
 * hangs an orthographic camera over it and ties both to the player and the game's camera. The two
 * mark functions put a mark component on an object, the guiding one starting from the plain one
 * and adding an arrow. AddLandmarks uses the plain one for fixed places, which it looks up by name
 * in the layout.
 */
#include "content/art/map_icons.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/scenes/game/services.h"
#include "content/screens/city/map_screens.h"
#include "content/screens/kit/kit.h"
#include "engine/render/camera.h"
#include "game/world/map/marks.h"
#include "game/world/map/mini_map.h"
#include "game/world/map/snap_shot.h"

namespace content {

using namespace engine;
using namespace KavoGame::MiniMap;

namespace {

constexpr float kPlaneHeight = city::kSeabedLevel - 40.f;  // under the seabed, with room for the icons
constexpr float kCameraHeight = city::kSeabedLevel - 25.f;
constexpr float kIconScale = 42.f;

Camera& AddMapCamera(Object& rig) {
    Camera& camera = rig.AddChild("MapCamera", kUp * kCameraHeight, Euler(90.f, 0.f, 0.f)).Add<Camera>();
    camera.orthographic = true;
    // The camera looks straight down at a plane 15 m below it (-25 against -40), so the far clip
    // comes to 16 m, one metre past the plane. The city is above the camera and so behind its
    // view.
    camera.farClip = kCameraHeight - kPlaneHeight + 1.f;
    camera.depth = 10.f;
    camera.background = Background::Color;
    camera.backgroundColor = palette::kSea;
    camera.showsFog = camera.showsShadows = false;
    return camera;
}

}  // namespace

MarkForMiniMap& AddMapMark(Object& object, ui::Icon icon, Color color) {
    auto& mark = object.Add<MarkForMiniMap>();
    mark.IconImage = MapBadge(icon);
    mark.Color = color;
    mark.IconScale = kIconScale;
    return mark;
}

MarkForMiniMap& AddGuidingMapMark(Object& object, ui::Icon icon, Color color) {
    MarkForMiniMap& mark = AddMapMark(object, icon, color);
    mark.ArrowImage = MapArrow();
    mark.ArrowScale = kIconScale;
    mark.SortLayer = 2.f;
    return mark;
}

MiniMap& AddMap(Object& player, Object& eye, const screens::CityHud& hud) {
    Object& world =
        CreateObject("MapSpace", city::AtHeight(city::kMapArea.Center(), kPlaneHeight), Euler(90.f, 0.f, 0.f));
    auto& map = CreateObject("MiniMap").Add<MiniMap>();
    map.Target = player;
    map.GameCamera = eye;
    map.MiniMapCamera = AddMapCamera(map.Self());
    map.WorldSpace = world.Add<WorldSpaceForMiniMap>();
    // Goes through map.WorldSpace, so the component must have been assigned first.
    map.WorldSpace->Size = city::kMapArea.Size();
    map.MapTexture = city::MapTexture();
    map.tintColor = kWhite;
    map.Self().Add<SnapShotForMiniMap>();

    map.UserMark = CreateObject("UserMark").SetActive(false);
    AddGuidingMapMark(*map.UserMark, icons::kPlace, palette::kViolet);
    map.PlayerMark = CreateObject("PlayerMark").SetActive(false);
    MarkForMiniMap& own = AddMapMark(*map.PlayerMark, icons::kHeading, palette::kEnergy);
    // Replaces the badge that AddMapMark has just set, so the player shows as an arrow. Layer 4
    // keeps it apart from the guiding marks on layer 2.
    own.IconImage = MapArrow();
    own.SortLayer = 4.f;

    screens::AddMapScreens(hud, map);
    return map;
}

void AddLandmarks() {
    const auto mark = [](const char* place, ui::Icon icon, Color color) {
        AddMapMark(CreateObject(place + std::string{" mark"}, city::TheLayout().PlaceNamed(place).position), icon,
                   color);
    };
    mark("Hospital", icons::kHospital, palette::kRose);
    mark("Police Station", icons::kPolice, palette::kPowderBlue);
    mark("Weapon Shop", icons::kShop, palette::kOrange);
}

}  // namespace content
