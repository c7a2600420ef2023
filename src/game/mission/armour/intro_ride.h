#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

class DriveVehicle;
class Marker;
class SpeedEffect;

/// The helicopter that opens a level: it carries the hero along one of its routes, and drops it at the end.
class HelicopterSkirr final : public engine::Component {
public:
    /// Each has its start as its first child, and its end as its second.
    std::vector<engine::Ref<engine::Object>> listPointStartEnd;
    float speed = 0.f;  // m/s
    engine::Ref<engine::Camera> camMain;
    engine::Ref<engine::Camera> camThis;
    /// The object that holds `camThis`.
    engine::Ref<engine::Object> camHelicopter;
    engine::Ref<DriveVehicle> player;
    engine::Ref<Marker> marker;
    engine::Ref<SpeedEffect> speedEffect;
    engine::Ref<engine::Object> sitPoint;
    /// The game's controls, and the screen that stands in for them.
    engine::Ref<engine::Object> canvasControl;
    engine::Ref<engine::Object> canvasSkirr;
    /// Hidden from the jump on; the landing brings them back.
    std::vector<engine::Ref<engine::Object>> _btTransform;

private:
    void OnStart() override;
    void OnFrame() override;

    void SeatHero();
    void ActiveCanvas() { ShowRideScreen(true); }
    void ShowRideScreen(bool show);
    void Jump();

    engine::Vec3 target;
    bool hasJumped = false;
};

}  // namespace game
