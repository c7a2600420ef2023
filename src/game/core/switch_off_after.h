#pragma once

#include "engine/scene/object.h"

namespace game {

/// Switches its object off a while after each time that it is switched on: for an effect that stays where it is.
class SwitchOffAfter final : public engine::Component {
public:
    explicit SwitchOffAfter(float gameSeconds) : seconds(gameSeconds) {}

private:
    void OnEnable() override {
        CallAfter("SwitchOff", seconds, [this] { Self().SetActive(false); });
    }

    float seconds;
};

}  // namespace game
