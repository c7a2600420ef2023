#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class VehicleCamera;
struct CameraViewSetting;

/// The population of the free mode: what it is made of, how large it may be, and how large it is.
class AIContoller final : public engine::Component {
public:
    static inline engine::Ref<AIContoller> manager;

    int maxVehicles = 8;
    int maxHumans = 8;
    std::vector<engine::Template> vehicleTemplates;
    /// The police officer comes last.
    std::vector<engine::Template> humanTemplates;

    int currentVehicles = 0;
    int currentHumans = 0;
    /// The camera manager, and what stands in for it behind a vehicle.
    engine::Ref<engine::Component> playerCamera;
    engine::Ref<VehicleCamera> vehicleCamera;
    /// These switch between the two.
    void Film(engine::Object& vehicle, const CameraViewSetting& view) const;
    void FilmHero() const;

    /// The hero's object.
    engine::Ref<engine::Object> player;

private:
    void OnCreate() override { manager = this; }
    void OnStart() override;
};

}  // namespace game
