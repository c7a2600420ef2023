#pragma once

#include "engine/scene/object.h"

namespace game {

/// On the root of the tank and of the helicopter: what the hero's getting in needs of them. They exist only in free
/// mode, and remove themselves from a mission.
class HeavyVehicle : public engine::Component {
public:
    /// Where the hero gets in and out.
    engine::Ref<engine::Object> handleTrigger;
    engine::Ref<engine::Object> sitPoint;
    /// Optional: held at the seat while `driving`, and then set down at the handle.
    engine::Ref<engine::Object> driver;
    bool driving = true;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
};

}  // namespace game
