#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace game {

/// The health of the mission hero, and its bar.
class StatusBar final : public engine::Component {
public:
    static inline engine::Ref<StatusBar> instance;

    /// The only way in which the health changes. Both harm and healing pass by a hero who is using a skill, is
    /// transforming, or is dead. In a mission, a death by fire gets no offer of revival.
    void UpdateHealth(float amount, bool isFire);

    engine::Ref<engine::ui::Image> img;
    /// At most 1; the killing hit may take it below 0.
    float Power = 1.f;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { SetPower(1.f); }

    void SetPower(float value);
};

}  // namespace game
