#pragma once

#include <vector>

#include "engine/scene/object.h"

// The components on the models of the hero's three forms, and on the effects between them.
namespace game {

/// On the root of a character's robot.
class PlayerModel final : public engine::Component {
public:
    /// The places on its bones for the hero's `_listObj`, in that order.
    std::vector<engine::Ref<engine::Object>> _listTransform;
    engine::Ref<engine::Object> _model;
};

/// Hands its muzzles to the hero as it appears.
class EaglePlayer final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> _listFirePosition;

private:
    void OnEnable() override;
};

/// The same for the car.
class CarPlayer final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> _listFirePosition;

private:
    void OnEnable() override;
};

/// Films a transformation from the moment that its object is switched on, and then completes it.
class TransformController final : public engine::Component {
public:
    /// Seconds.
    float _waitTime = 0.f;
    engine::Ref<engine::Object> _cameraTransformer;

private:
    void OnEnable() override { Run(Film()); }
    engine::Routine Film();
};

}  // namespace game
