/*
 * Runs the map's camera and answers picks on it. Creation sets the small view, remembers the first
 * target and lays a textured plane that only this camera's layer mask selects. Each frame either
 * follows the target or applies the scroll and zoom axes, depending on the mode that ChangeMapSize
 * set last. Presses arrive as offsets in metres and become rays straight down, which hit the plane
 * or a mark's collider.
 */
#include "game/world/map/mini_map.h"

#include <stdexcept>

#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/world/map/marks.h"

namespace KavoGame::MiniMap {

using namespace engine;

namespace {

// The map itself does not turn, so the image carries the heading, with its sign reversed: a
// heading of 90 degrees becomes -90 around the screen's Z axis.
void TurnLike(Object& image, const Object& original) {
    image.SetRotation(Euler(0.f, 0.f, -EulerAngles(original.Rotation()).y));
}

}  // namespace

MiniMap& MiniMap::Instance() {
    if (!instance) throw std::runtime_error("MiniMap is not initialized");
    return *instance;
}

void MiniMap::OnCreate() {
    if (miniMapLayerNumber == -1) miniMapLayerNumber = layers::Named(MiniMapLayerName);
    if (!instance) instance = this;
    MiniMapCamera->orthographicSize = MiniMapOrthographicSize;
    firstTarget = Target;
    PlayerMark->SetActive(false);
    BuildPlane();
}

void MiniMap::BuildPlane() {
    constexpr float kPlaneSide = 10.f;
    MiniMapCamera->layers = LayerMask::Of({miniMapLayerNumber});

    const Asset<Material> material =
        MakeMaterial({.shading = MapPlaneShader, .color = tintColor, .texture = MapTexture});
    material->SetColor(ShaderSpecularColorPropertyName, specularColor);
    material->SetColor(ShaderEmissionPropertyName, emessiveColor);
    material->order = -1;  // under the icons

    // The plane mesh is 10 metres wide at scale 1, so a world 2000 metres wide needs a scale of
    // 200. The collider below is given in the same unscaled units.
    const Vec2 scale = WorldSpace->Size / kPlaneSide;
    Object& plane = CreateObject("Plane", WorldSpace->Self().LocalPosition(), Euler(0.f, 180.f, 0.f));
    plane.SetLayer(miniMapLayerNumber).SetLocalScale({scale.x, 0.1f, scale.y});
    plane.Add<MeshRenderer>(primitives::Plane(), material);
    // Without this collider a long press on bare map would hit nothing, and the user's mark would
    // not be placed.
    plane.Add<BoxCollider>(Vec3{kPlaneSide, 1.f, kPlaneSide});
}

void MiniMap::OnFrame() {
    if (!Target) return;
    if (IsFullScreen) {
        ScrollAndZoom();
    } else {
        FollowTarget();
    }
}

void MiniMap::FollowTarget() {
    Self().SetPosition(Flat(Target->Position()));
    TurnLike(*PlayerIcon, *Target);
    TurnLike(*VisibleAreaImage, *GameCamera);
}

void MiniMap::ScrollAndZoom() {
    float& size = MiniMapCamera->orthographicSize;
    const Vec3 scroll{virtual_input::Axis(HorizontalScrollAxis), 0.f, virtual_input::Axis(VerticalScrollAxis)};
    // Scaling by the view's size makes one swipe cover the same share of the screen at any zoom.
    const Vec3 candidate = Flat(Self().Position()) - scroll * ScrollSpeed * size;

    const float zoom = virtual_input::Axis(ZoomAxis) * ZoomSpeed;
    const float limit = WorldSpace->Size.x / 2.f + AdditionalBorderSize;
    size = Clamp(size + zoom, MinOrthographicSize, limit);

    const Vec3 middle = Flat(WorldSpace->Self().Position());
    // The wider the view, the less its middle may stray: a world 2000 metres wide has a limit of
    // 2000, so a view of 550 may move 1450 metres from the centre. When zooming out breaks this,
    // the other branch drops the scroll and draws the view inwards by the zoom step.
    if (Distance(candidate, middle) <= limit - size) {
        Self().SetPosition(candidate);
    } else if (zoom > 0.f && size < limit) {
        Self().SetPosition(MoveTowards(Self().Position(), middle, zoom));
    }
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->orthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (fullScreen) {
        // Entering the full map needs a target. The player's mark is placed only here, so it does
        // not move while the map stays open.
        PlayerMark->SetPosition(Target->Position());
        PlayerMark->Get<MarkForMiniMap>()->RotateIcon(EulerAngles(Target->Rotation()));
    }
    PlayerMark->SetActive(fullScreen);
}

std::optional<physics::Hit> MiniMap::Pick(Vec3 pointerPosition) const {
    const Camera& camera = *MiniMapCamera;
    // The view is orthographic, so every pixel looks straight down and shifting the ray's start by
    // the offset is enough.
    return physics::CastRay({camera.Self().Position() + pointerPosition, kDown}, camera.farClip, camera.layers);
}

void MiniMap::LocateUserMark(Vec3 pointerPosition) {
    if (const auto hit = Pick(pointerPosition)) UserMark->SetPosition(hit->point).SetActive(true);
}

void MiniMap::MarkOnClick(Vec3 pointerPosition) {
    const auto hit = Pick(pointerPosition);
    if (const Ref<MarkButton> button = hit ? hit->object->Get<MarkButton>() : nullptr) button->OnMarkClick();
}

}  // namespace KavoGame::MiniMap
