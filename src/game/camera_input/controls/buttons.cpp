/*
 * Turns the one-frame press that Controls reports into a click, so holding the named button down
 * clicks once.
 */
#include "game/camera_input/controls/buttons.h"

#include "engine/ui/controls.h"
#include "game/camera_input/controls/controls.h"

namespace KavoGame::GlobalComponent {

void InputButton::OnFrame() {
    if (!button) button = Self().Get<engine::ui::Button>();
    if (Controls::GetButtonDown(InputButtonName)) button->Clicked();
}

}  // namespace KavoGame::GlobalComponent
