#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "game/mission/driving/camera_view_setting.h"

namespace engine {
class SoundClip;
}

namespace game {

/// On the root of a car or a motorbike: where the hero gets in. It holds the vehicle's own driver in the seat, and puts
/// that driver out dead when the hero takes over.
class SeatComponents : public engine::Component {
public:
    engine::Ref<engine::Object> handleTrigger;
    engine::Ref<engine::Object> sitPoint;
    /// Has a sound source, and a first child whose animator has the state "Dead".
    engine::Ref<engine::Object> driver;
    std::vector<engine::Asset<engine::SoundClip>> deathSoundClips;
    CameraViewSetting cameraViewSetting;
    /// Whether `driver` still drives.
    bool driving = true;

private:
    void OnFrame() override;
};

class CarComponents final : public SeatComponents {
public:
    engine::Ref<engine::Object> door;
    std::string carName;
    bool isShowAds = false;
};

class BikeComponents final : public SeatComponents {};

}  // namespace game
