#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class AIVehicle;

/// The dashboard, and the free mode's two maps. It does nothing by itself; see `GameUIUpdater`.
class GameUI final : public engine::Component {
public:
    struct Panels {
        engine::Ref<engine::Object> tachometer, miniMap, bigMap;
        /// The full map hides both, and closing it shows both. Either may be empty.
        engine::Ref<engine::Object> vehicleControl, playerControl;
    };
    struct MapUI {
        engine::Template playerIcon;
        engine::Ref<engine::Camera> miniMapView, bigMapView;
        engine::Ref<engine::Object> mapPlane;
    };
    struct VehicleUI {
        /// The bar is scaled, so its pivot belongs on its left edge.
        engine::Ref<engine::ui::Image> tachometerNeedle, barShiftGUI;
        engine::Ref<engine::ui::Text> speedText, gearText;
    };

    /// Stands for the hero on the maps.
    static inline engine::Ref<engine::Object> instPlayerIcon;

    /// Shows the readings of what the vehicle camera follows.
    void ShowVehicleUI();
    /// Puts the icon and the mini-map's camera over the hero. The camera's top is the hero's back.
    void ShowMiniMapUI();
    void ShowBigMap(bool show);
    /// Adds to half the height that the full map shows, in metres, unless nothing would be left.
    void MapSize(float delta);

    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;

private:
    void OnStart() override;

    void ShowGear(const AIVehicle& vehicle);

    /// The hero's, both.
    engine::Ref<engine::Object> player, camera;
    engine::Ref<AIVehicle> AIVehicleComponent;  // that of the vehicle on the dashboard
    int gearst = 0;
    float thisAngle = 0.f;  // of the needle, in degrees
    engine::Vec3 curPosBigMap;
};

/// Keeps the `GameUI` beside it up to date. The dashboard shows while the player drives a car or a motorbike.
class GameUIUpdater final : public engine::Component {
    void OnLateFrame() override;
};

/// On the map's plane, enabled while the full map is open: centres that on the hero, and lets it be dragged.
class MoveMap final : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    engine::Ref<engine::Camera> bigMapView;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(const engine::ui::Pointer&) override;
    void OnDrag(const engine::ui::Pointer&) override;

    engine::Vec3 currentStartPosition;
    engine::Vec3 offset;          // where the camera was at the press
    engine::Vec3 curScreenPoint;  // how far it has been dragged since
};

}  // namespace game
