#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Lets Escape click the button on its object.
class BackButton final : public engine::Component {
public:
    /// For all back buttons at once. A screen that switches them off must switch them on again.
    static void ChangeBackButtonsStatus(bool active) { *BackButtonsActive = active; }

    static inline engine::PerRun<bool> BackButtonsActive{[] { return true; }};

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::ui::Button> _button;
};

}  // namespace game
