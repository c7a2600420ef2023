#pragma once

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace KavoGame::Particles {

/// Switches its object off a while after each time that it is switched on: for an effect that stays where it is.
class DelayedDisableObject final : public engine::Component {
public:
    float Delay = 0.f;  // seconds of game time

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override {
        if (delayTimer > 0.f)
            delayTimer -= engine::time::Delta();
        else
            Self().SetActive(false);
    }

    float delayTimer = 0.f;
};

}  // namespace KavoGame::Particles
