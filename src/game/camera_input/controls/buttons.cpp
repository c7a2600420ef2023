#include "game/camera_input/controls/buttons.h"

#include "engine/ui/controls.h"
#include "game/camera_input/controls/controls.h"

namespace KavoGame::GlobalComponent {

void InputButton::OnFrame() {
    if (Controls::GetButtonDown(InputButtonName)) Self().Get<engine::ui::Button>()->Clicked();
}

}  // namespace KavoGame::GlobalComponent
