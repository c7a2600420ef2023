#pragma once

#include <vector>

#include "engine/scene/component.h"

// For the cars that follow a fixed path, without physics.
namespace game {

class PathMover;

class WheelRotation final : public engine::Component {
    void OnFrame() override;
};

/// A volume under such a car, which halts it while another of its kind, or the hero, is in there.
class BackTrigger final : public engine::Component {
public:
    static constexpr engine::Symbol car = "car1";
    static constexpr engine::Symbol player = "Player";

private:
    void OnStart() override;
    void OnTriggerStay(engine::Collider& other) override { SetMoving(other, false); }
    void OnTriggerExit(engine::Collider& other) override { SetMoving(other, true); }

    void SetMoving(const engine::Collider& cause, bool moving);

    /// Under its car, which has four.
    std::vector<engine::Ref<WheelRotation>> wheelRotations;
    engine::Ref<PathMover> move;
};

}  // namespace game
