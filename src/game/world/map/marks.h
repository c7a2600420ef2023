#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace engine {
class SpriteRenderer;
}

namespace KavoGame::MiniMap {

class MiniMap;

/// Shows its object on the map: as an icon, or, beyond the small map's edge, as an arrow at that edge.
class MarkForMiniMap : public engine::Component {
public:
    static constexpr int MMLayer = 21;
    /// How far inside the edge the arrow stands, in metres.
    static constexpr float MarkVisibleOffset = 13.f;
    /// On the full map an icon grows by the view's size divided by this.
    static constexpr float ScaleCounterReduction = 8.f;

    void ShowIcon() { SetDrawing(true); }
    void HideIcon() { SetDrawing(false); }
    /// Points the top of the icon along that heading.
    void RotateIcon(engine::Vec3 eulerRotation);
    virtual void MarckOnClick() {}

    engine::Sprite IconImage;
    /// Without one it has no arrow.
    engine::Sprite ArrowImage;
    bool RotateArrow = true;
    /// Whether the arrow shows however far away it is, or only within `NotFullMapVisibleRange`.
    bool FullMapArrow = true;
    float NotFullMapVisibleRange = 0.f;
    engine::Color Color = engine::kWhite;
    float IconScale = 20.f;
    float ArrowScale = 90.f;
    /// Higher icons cover lower ones.
    float SortLayer = 0.f;

    /// Each is empty until it is first needed.
    engine::Ref<engine::SpriteRenderer> drawedIconSprite, drawedArrowSprite;

protected:
    virtual void DrawIcon();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override { ShowIcon(); }
    void OnFrame() override;
    void OnLateFrame() override { CheckVisibility(); }
    void OnDisable() override { HideIcon(); }
    void OnDestroy() override;

    void Init();
    void SetDrawing(bool value);
    void CheckVisibility();
    void DrawArrow(engine::Vec3 position, bool draw);
    engine::SpriteRenderer& AddSprite(std::string name, const engine::Sprite& picture, float scale,
                                      engine::Quat rotation) const;
    engine::Vec3 OnIconPlane(const engine::Object& object) const { return engine::WithY(object.Position(), iconY); }

    engine::Ref<engine::Object> drawedIcon, drawedArrow;
    bool drawing = false;
    float iconY = 0.f;
    /// The map's, as of this frame.
    engine::Ref<engine::Object> target;
    /// Where the icons hang.
    engine::Ref<engine::Object> parent;
    float visibleRange = 0.f;
    engine::Ref<MiniMap> miniMap;
};

/// On an icon that has a collider: passes a tap on the full map to its mark.
class MarkButton final : public engine::Component {
public:
    void Init(MarkForMiniMap& m) { mark = m; }
    void OnMarkClick() { mark->MarckOnClick(); }

private:
    engine::Ref<MarkForMiniMap> mark;
};

}  // namespace KavoGame::MiniMap
