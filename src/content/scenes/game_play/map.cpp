#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game_play/game_play.h"
#include "content/screens/kit/icons.h"
#include "content/screens/mission/dashboard.h"
#include "content/templates/mission/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/mission/hud/game_ui.h"
#include "game/mission/hud/marker.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::game_play {

using namespace engine;
using namespace game;

namespace {

// Metres
constexpr float kPlaneHeight = city::kSeabedLevel - 10.f;  // under every icon
constexpr float kCameraHeight = city::kCeilingLevel + 10.f;
constexpr float kMapDepth = kCameraHeight - kPlaneHeight + 1.f;
constexpr float kHeroIconSize = 14.f;
/// Far beyond the picture, so that a map that was dragged away can be dragged back.
constexpr float kDragArea = 20'000.f;

Quat LookingDown() {
    return Euler(90.f, 0.f, 0.f);
}

Camera& AddMapCamera(Object& object, float halfHeight) {
    Camera& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = halfHeight;
    camera.farClip = kMapDepth;
    camera.layers = LayerMask::Of({layer::kMiniMap});
    camera.background = Background::Color;
    camera.backgroundColor = palette::kSea;
    camera.showsFog = camera.showsShadows = false;
    return camera;
}

void AddFullMap(const GamePlay& scene, GameUI& display) {
    // The camera is part of the panel, so that the two come and go together.
    Object& panel = CreateObject("Full map").SetActive(false);
    Camera& camera = AddMapCamera(panel.AddChild("Camera", kUp * kCameraHeight, LookingDown()), 270.f);
    camera.depth = 100.f;
    Object& canvas = screens::AddCanvas("Canvas");
    canvas.SetParent(panel);
    screens::MapControls(display).AddTo(canvas);
    display.panels.bigMap = panel;
    display.mapUI.bigMapView = camera;

    scene.map.plane.Add<BoxCollider>(Vec3{kDragArea, kDragArea, 0.1f}).SetTrigger(true);
    auto& mover = scene.map.plane.Add<MoveMap>();
    mover.bigMapView = camera;
    mover.SetEnabled(false);

    // The marks over the police go with the controls, or they would float over the map.
    Object& marks = screens::Part{"Marks"}.AddTo(scene.screen.controls);
    marks.SetSiblingIndex(0);
    scene.camera.Self().Get<Marker>()->canvas = marks;
}

}  // namespace

Map AddMap() {
    constexpr int kPixels = 192;
    Object& plane = CreateObject("Map plane", city::AtHeight(city::kMapArea.Center(), kPlaneHeight), LookingDown());
    const Sprite plan{.texture = city::MapTexture(), .size = city::kMapArea.Size() * SpriteRenderer::kPixelsPerMetre};
    plane.SetLayer(layer::kMiniMap).Add<SpriteRenderer>(plan);

    Camera& camera = AddMapCamera(CreateObject("MiniMap", kUp * kCameraHeight, LookingDown()), 70.f);
    camera.target = MakeTexture(Picture{{kPixels, kPixels}});
    return {plane, camera};
}

void AddMissionMap(const GamePlay& scene) {
    scene.map.camera.Self().Add<MiniMap>();
    mission::AddMapMarker(scene.hero, icons::kHeading, palette::kEnergy, kHeroIconSize);
}

void AddFreeModeMaps(const GamePlay& scene, GameUI& display) {
    display.mapUI.mapPlane = scene.map.plane;
    display.mapUI.playerIcon = {"Player icon", [](Object& root) {
                                    mission::DrawMapIcon(root, icons::kHeading, palette::kEnergy, 1.3f * kHeroIconSize);
                                }};

    // This camera hangs just over the plane, below the other icons, and has the hero's back at its top. Its picture is
    // shown upside down, so that what lies ahead is up.
    display.mapUI.miniMapView = scene.map.camera;
    scene.map.camera.nearClip = -kMapDepth;
    Object& miniMap = *scene.screen.hud.FindChild("Map");
    miniMap.Child(0).SetLocalRotation(Euler(0.f, 0.f, 180.f));
    screens::MapButton(display).AddTo(miniMap);
    display.panels.miniMap = miniMap;
    AddFullMap(scene, display);
}

}  // namespace content::game_play
