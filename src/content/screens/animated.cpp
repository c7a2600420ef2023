/*
 * Provides the properties that clips can drive on a screen, and two ways to give a part an
 * Animator. Playing runs a single clip, while MenuPanel adds a fade that follows the open flag of
 * MenuPanelManager.
 */
#include "content/screens/animated.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "game/core/menus/menu_panel_manager.h"

namespace content::screens {
namespace {

using namespace engine;

constexpr float kPanelFade = 0.15f;  // seconds

void DescribePanel(StateMachine& machine) {
    constexpr Symbol kOpen = game::MenuPanelManager::AnimKey;
    // The fade starts at 0.3, so the panel is visible from its first frame.
    const Clip fadeIn = Clip{"FadeIn", kPanelFade}.Drive(Opacity(), {{0.f, 0.3f}, {kPanelFade, 1.f, Ease::OutQuad}});
    machine.Bools({kOpen});
    machine.Base().Add("Shown", Clip{"Shown"}.Hold(Opacity(), 1.f)).To("Opened", On(kOpen), 0.f);
    // Closing goes straight back to full opacity, so only opening is animated.
    machine.Base().Add("Opened", fadeIn).To("Shown", Off(kOpen), 0.f);
}

}  // namespace

// The target must have a ui::Group, as it is used unchecked.
Property Opacity(std::string path) {
    return {"opacity", [](Object& target, float value) { target.Get<ui::Group>()->opacity = value; }, std::move(path)};
}

Property Scale(std::string path) {
    return {"scale", [](Object& target, float value) { target.SetLocalScale(Vec3{value}); }, std::move(path)};
}

Property Fill(std::string path) {
    return {"fill", [](Object& target, float value) { target.Get<ui::Image>()->SetFill(value); }, std::move(path)};
}

// The machine is made once and captured, so objects built from the part share it.
Part Playing(const Clip& clip, const Part& part) {
    const auto machine = StateMachine::Define([&](StateMachine& it) { it.Base().Add(clip.Name(), clip); });
    return part.Do([machine](Object& object) { object.Add<Animator>(machine); });
}

Part MenuPanel(const Part& panel) {
    return panel.Hidden().Do([](Object& object) {
        if (!object.Get<ui::Group>()) object.Add<ui::Group>();
        // In real time the fade also runs while game time stands still.
        object.Add<Animator>(Cached([] { return StateMachine::Define(DescribePanel); })).SetRealTime(true);
    });
}

}  // namespace content::screens
