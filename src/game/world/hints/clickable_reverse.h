#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace KavoGame::GlobalComponent::Training {

/// On something that covers the screen: passes what the fingers do on to everything that lies under it.
///
/// Each finger keeps what it pressed, and goes on with that: without that, a stick held under an input hint would stop
/// when its finger strays off it or another finger comes down, and stay stuck.
class ClickableReverse final : public engine::Component,
                               public engine::ui::PressHandler,
                               public engine::ui::DragHandler {
public:
    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer& pointer) override;
    void OnClick(const engine::ui::Pointer& pointer) override;
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnDragEnd(const engine::ui::Pointer& pointer) override;

private:
    /// What one finger pressed. It stays with that, as it would without the cover.
    struct Press {
        engine::ui::Pointer pointer;
        std::vector<engine::Ref<engine::Object>> downPressedComponents;
        bool isDown = true;
        bool isDragged = false;
    };

    void OnDisable() override;

    /// Null if that finger has not pressed here.
    Press* PressOf(const engine::ui::Pointer& pointer);
    template <class Handler>
    static void Forward(const Press& press, void (Handler::*event)(const engine::ui::Pointer&));

    std::vector<Press> presses;
};

}  // namespace KavoGame::GlobalComponent::Training
