#pragma once

#include "engine/input/virtual_input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
class Box;
}

// On the area of the screen that shows the full map.
namespace KavoGame::MiniMap {

class MiniMap;

/// A long, still press places the user's mark. Every release is a tap on the mark that lies under it.
class TouchPadForUserMark final : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr float DraggingTolerance = 10.f;  // pixels

    /// In hundreds of frames.
    float TouchTime = 1.f;
    /// What the map's camera fills.
    engine::Ref<engine::ui::Box> MainRect;

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer& pointer) override;

private:
    void OnStart() override;
    void OnFrame() override;
    // A finger lifted while the map was closed would otherwise place the mark by itself once the map opens again.
    void OnDisable() override { EndPress(); }

    /// From a pixel to metres over the ground from the middle of the view.
    engine::Vec3 PositionAddiction(engine::Vec2 pixel) const;
    void EndPress();

    engine::Ref<MiniMap> miniMap;
    bool touching = false;
    float touchTimer = 0.f;
    engine::Vec3 lastMarkPosition;
    engine::Vec2 lastPointerPosition;
};

/// Feeds an axis with the pixels by which two fingers came nearer to each other in this frame.
class ZoomPinch final : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr engine::Order kOrder = engine::Order::Early;

    engine::Symbol AxisName = "MapZoom";

    void OnPointerDown(const engine::ui::Pointer&) override { touching = true; }
    void OnPointerUp(const engine::ui::Pointer&) override { touching = false; }

private:
    void OnEnable() override { zoomAxis.Register(AxisName); }
    void OnFrame() override;
    void OnDisable() override { zoomAxis.Unregister(); }

    bool touching = false;
    engine::VirtualAxis zoomAxis;
    float deltaMagnitudeDiff = 0.f;
};

}  // namespace KavoGame::MiniMap
