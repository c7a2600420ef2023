/*
 * Draws marks as sprites hung under the map's world object, each at its mark's own height. Init
 * builds the icon once; each frame then moves and scales it, and the late frame chooses between
 * icon and arrow by the distance to the map's target. Two separate switches decide what is seen:
 * alpha hides the mark as a whole, while the active flags pick one of the two sprites.
 */
#include "game/world/map/marks.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/map/mini_map.h"

namespace KavoGame::MiniMap {

using namespace engine;

void MarkForMiniMap::Init() {
    if (drawedIconSprite) return;
    miniMap = MiniMap::Instance();
    parent = miniMap->WorldSpace->Self();
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    iconY = SortLayer + (parent->Position().y + 1.f);
    DrawIcon();
}

SpriteRenderer& MarkForMiniMap::AddSprite(std::string name, const Sprite& picture, float scale, Quat rotation) const {
    Object& object = parent->AddChild(std::move(name)).SetLayer(MMLayer).SetLocalScale(Vec3{scale});
    auto& renderer = object.SetPositionAndRotation(OnIconPlane(Self()), rotation).Add<SpriteRenderer>(picture, Color);
    renderer.order = static_cast<int>(SortLayer);
    return renderer;
}

void MarkForMiniMap::DrawIcon() {
    drawedIconSprite = AddSprite("MapIcon", IconImage, IconScale, Euler(90.f, 0.f, 0.f));
    drawedIcon = drawedIconSprite->Self();
    drawing = true;
}

void MarkForMiniMap::OnFrame() {
    if (drawing) drawedIcon->SetPosition(OnIconPlane(Self()));
    // With a full view of 550 the growth is 550 / 8 = 68.75, so an icon of scale 20 is drawn at
    // 88.75; zooming in shrinks it again.
    const float growth = miniMap->IsFullScreen ? miniMap->MiniMapCamera->orthographicSize / ScaleCounterReduction : 0.f;
    drawedIcon->SetLocalScale(Vec3{IconScale + growth});
}

void MarkForMiniMap::OnDestroy() {
    if (drawedIcon) Destroy(drawedIcon);
}

void MarkForMiniMap::SetDrawing(bool value) {
    drawing = value;
    for (const Ref<SpriteRenderer> sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (sprite) sprite->color = Color.WithAlpha(value ? 1.f : 0.f);
    }
}

void MarkForMiniMap::RotateIcon(Vec3 eulerRotation) {
    // The map turns its player mark before activating it, so the icon may not exist yet.
    Init();
    drawedIcon->SetLocalRotation(Euler(0.f, 180.f, eulerRotation.y));
}

void MarkForMiniMap::CheckVisibility() {
    if (!ArrowImage) return;
    target = miniMap->Target;
    if (!target) return;
    const Vec3 middle = OnIconPlane(*target);
    const Vec3 way = OnIconPlane(Self()) - middle;
    const float distance = Length(way);
    const bool isBeyondEdge = distance > visibleRange && !miniMap->IsFullScreen;
    // With a small view of 120 the range is 120 - 13 = 107: a mark 150 metres away gets its arrow
    // 107 metres from the target, in the mark's direction.
    DrawArrow(middle + Normalized(way) * visibleRange,
              isBeyondEdge && (FullMapArrow || distance < NotFullMapVisibleRange));
}

void MarkForMiniMap::DrawArrow(Vec3 position, bool draw) {
    if (!drawing) return;
    if (!drawedArrow) {
        drawedArrowSprite = AddSprite("ArrowIcon", ArrowImage, ArrowScale, Euler(-90.f, 0.f, 0.f));
        drawedArrow = drawedArrowSprite->Self();
    }
    if (draw) {
        const float heading = RotateArrow ? EulerAngles(LookRotation(OnIconPlane(Self()) - position)).y : 0.f;
        drawedArrow->SetPositionAndRotation(position, Euler(90.f, heading, 0.f));
    }
    drawedArrow->SetActive(draw);
    drawedIcon->SetActive(!draw);
}

}  // namespace KavoGame::MiniMap
