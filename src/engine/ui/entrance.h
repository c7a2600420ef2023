#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Fades and grows its object into view, in real time, whenever it is switched on. It owns the object's scale and the
/// opacity of the object's `Group` meanwhile.
class Entrance final : public Component {
private:
    void OnEnable() override;
    void OnLateFrame() override;
    void Show();

    float progress = 0.f;
};

}  // namespace engine::ui
