#include "game/world/map/marks.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/map/mini_map.h"

namespace KavoGame::MiniMap {

using namespace engine;

void MarkForMiniMap::Init() {
    if (drawedIconSprite) return;
    miniMap = MiniMap::Instance();
    visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
    iconY = SortLayer + miniMap->WorldSpace->Self().Position().y + 1.f;
    DrawIcon();
}

SpriteRenderer& MarkForMiniMap::AddSprite(std::string name, const Sprite& picture, float scale) const {
    Object& object = miniMap->WorldSpace->Self().AddChild(std::move(name)).SetLayer(MMLayer).SetLocalScale(Vec3{scale});
    auto& renderer =
        object.SetPositionAndRotation(OnIconPlane(Self()), Euler(90.f, 0.f, 0.f)).Add<SpriteRenderer>(picture, Color);
    renderer.order = static_cast<int>(SortLayer);
    return renderer;
}

void MarkForMiniMap::DrawIcon() {
    drawedIconSprite = AddSprite("MapIcon", IconImage, IconScale);
    drawing = true;
}

void MarkForMiniMap::OnFrame() {
    Object& drawedIcon = drawedIconSprite->Self();
    if (drawing) drawedIcon.SetPosition(OnIconPlane(Self()));
    const float growth = miniMap->IsFullScreen ? miniMap->MiniMapCamera->orthographicSize / ScaleCounterReduction : 0.f;
    drawedIcon.SetLocalScale(Vec3{IconScale + growth});
}

void MarkForMiniMap::OnDestroy() {
    for (const Ref<SpriteRenderer> sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (sprite) Destroy(sprite->Self());
    }
}

void MarkForMiniMap::SetDrawing(bool value) {
    drawing = value;
    for (const Ref<SpriteRenderer> sprite : {drawedIconSprite, drawedArrowSprite}) {
        if (sprite) sprite->color = Color.WithAlpha(value ? 1.f : 0.f);
    }
}

void MarkForMiniMap::RotateIcon(Vec3 eulerRotation) {
    Init();
    drawedIconSprite->Self().SetLocalRotation(Euler(0.f, 180.f, eulerRotation.y));
}

void MarkForMiniMap::CheckVisibility() {
    if (!ArrowImage || !miniMap->Target) return;
    const Vec3 middle = OnIconPlane(*miniMap->Target);
    const Vec3 way = OnIconPlane(Self()) - middle;
    const float distance = Length(way);
    const bool isBeyondEdge = distance > visibleRange && !miniMap->IsFullScreen;
    DrawArrow(middle + Normalized(way) * visibleRange,
              isBeyondEdge && (FullMapArrow || distance < NotFullMapVisibleRange));
}

void MarkForMiniMap::DrawArrow(Vec3 position, bool draw) {
    if (!drawing) return;
    if (!drawedArrowSprite) drawedArrowSprite = AddSprite("ArrowIcon", ArrowImage, ArrowScale);
    Object& drawedArrow = drawedArrowSprite->Self();
    if (draw) {
        const float heading = RotateArrow ? EulerAngles(LookRotation(OnIconPlane(Self()) - position)).y : 0.f;
        drawedArrow.SetPositionAndRotation(position, Euler(90.f, heading, 0.f));
    }
    drawedArrow.SetActive(draw);
    drawedIconSprite->Self().SetActive(!draw);
}

}  // namespace KavoGame::MiniMap
