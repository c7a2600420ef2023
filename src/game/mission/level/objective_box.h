#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The pop-up that briefs the player.
class ObjectiveBox final : public engine::Component {
public:
    static inline engine::Ref<ObjectiveBox> instanse;

    /// `popUpName` becomes the name of its object.
    void SetPopUpDetails(std::string_view popUpName, std::string_view heading, std::string_view instruction);

    engine::Ref<engine::ui::Text> headingText;
    engine::Ref<engine::ui::Text> instructionText;

private:
    void OnCreate() override;
};

}  // namespace game
