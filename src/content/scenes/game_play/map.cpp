#include "content/art/kit/kit.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game_play/game_play.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::game_play {

using namespace engine;

Map AddMap() {
    constexpr float kPlaneHeight = city::kSeabedLevel - 10.f;  // under every icon
    constexpr float kCameraHeight = city::kCeilingLevel + 10.f;
    constexpr int kPixels = 192;
    const Quat lookingDown = Euler(90.f, 0.f, 0.f);

    Object& plane = CreateObject("Map plane", city::AtHeight(city::kMapArea.Center(), kPlaneHeight), lookingDown);
    const Sprite plan{.texture = city::MapTexture(), .size = city::kMapArea.Size() * SpriteRenderer::kPixelsPerMetre};
    plane.SetLayer(layer::kMiniMap).Add<SpriteRenderer>(plan);

    Object& rig = CreateObject("MiniMap", kUp * kCameraHeight);
    rig.Add<game::MiniMap>();
    Camera& camera = rig.AddChild("Map camera", kZero, lookingDown).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 70.f;
    camera.farClip = kCameraHeight - kPlaneHeight + 1.f;
    camera.layers = LayerMask::Of({layer::kMiniMap});
    camera.background = Background::Color;
    camera.backgroundColor = palette::kSea;
    camera.showsFog = camera.showsShadows = false;
    camera.target = MakeTexture(Picture{{kPixels, kPixels}});
    return {plane, camera};
}

}  // namespace content::game_play
