/*
 * Fetches the button once on creation, then turns each Escape press into its click while the
 * shared switch is on.
 */
#include "game/core/menus/back_button.h"

#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace game {

using namespace engine;

void BackButton::OnCreate() {
    _button = Self().Get<ui::Button>();
}

void BackButton::OnFrame() {
    if (*BackButtonsActive && _button && input::WasPressed(Key::Escape)) _button->Clicked();
}

}  // namespace game
