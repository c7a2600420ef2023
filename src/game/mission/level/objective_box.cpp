/*
 * Keeps one pop-up as the shared instance, destroying a second copy, and fills in its texts;
 * callers make it visible.
 */
#include "game/mission/level/objective_box.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace game {

void ObjectiveBox::OnCreate() {
    if (instanse) return Destroy(*this);
    instanse = this;
}

void ObjectiveBox::SetPopUpDetails(std::string_view popUpName, std::string_view heading, std::string_view instruction) {
    Self().SetName(std::string{popUpName});
    headingText->SetValue(heading);
    instructionText->SetValue(instruction);
}

}  // namespace game
