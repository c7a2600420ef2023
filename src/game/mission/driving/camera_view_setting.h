#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// How the vehicle camera stands to one vehicle.
struct CameraViewSetting {
    /// Fixed places on the vehicle to look from.
    std::vector<engine::Ref<engine::Object>> cameraViews;
    float distance = 5.f;
    float height = 1.f;
    float Angle = 20.f;  // degrees downwards
};

}  // namespace game
