/*
 * Draws the live editor of a Config, with changes going straight into the Params and Transitions
 * that it holds. OnDebugGui opens the window and calls DrawSets, then DrawTransitions if there is
 * more than one set to move between. Editor is the visitor that gives each kind of parameter its
 * widget. What the window itself remembers between frames, such as the chosen set and the scroll
 * position, lives in members of Config.
 */
#include "engine/host/screen.h"
#include "engine/ui/debug_gui.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/utils/gui_utils.h"

namespace KavoGame::Character::Config {

using namespace engine;
namespace GUIUtils = Utils::GUIUtils;

namespace {

constexpr float kHeadingHeight = 23.f;
constexpr float kLongestBlend = 2.f;  // seconds

/// Draws the row of one parameter, and says whether it was edited.
struct Editor {
    bool operator()(BoolParam& p) const { return GUIUtils::Toggle(label, p.value); }
    bool operator()(RangeParam& p) const { return GUIUtils::SliderEdit(label, p.min, p.max, p.value); }
    bool operator()(Vector3Param& p) const { return GUIUtils::Vector3(label, p.value); }
    bool operator()(Vector2Param& p) const { return GUIUtils::Vector2(label, p.value); }
    bool operator()(SelectionParam& p) const { return GUIUtils::Selection(label, p.value, p.index); }
    bool operator()(StringParam& p) const {
        // The widget edits a copy, so the parameter is assigned only when the text has changed.
        std::string text{p.value.Text()};
        if (!GUIUtils::String(label, text)) return false;
        p.value = text;
        return true;
    }

    std::string_view label;
};

}  // namespace

void Config::OnDebugGui() {
    if (!enableLiveGUI) return;
    const Vec2 screenSize{screen::Size()};
    const Vec2 size = glm::min(WindowSize, screenSize);
    // WindowPos.x counts from the right edge: on a screen 800 wide, a window of 300 with
    // WindowPos.x 10 starts at 490.
    gui::Window("Live GUI", Rect::FromSize({screenSize.x - size.x - WindowPos.x, WindowPos.y}, size), [this] {
        gui::ScrollView("Sets", scrolling, [this] {
            DrawSets();
            if (Params.size() > 1) gui::Scope("Transitions", [this] { DrawTransitions(); });
        });
    });
}

void Config::DrawSets() {
    std::vector<std::string> shown{"All"};
    for (const auto& [name, set] : Params) shown.emplace_back(name.Text());
    GUIUtils::Selection("Show modes", shown, modeIndex);
    for (int number = 1; auto& [name, set] : Params) {
        // Index 0 is "All", so sets count from 1. With modeIndex 2 the first set compares 2 with 1
        // and is skipped, and the second matches.
        if (modeIndex != 0 && modeIndex != number++) continue;
        GUIUtils::Separator(name.Text(), kHeadingHeight);
        gui::Scope(name.Text(), [&rows = set] {
            // The rest of an edited set shows again in the next frame.
            for (auto& [key, param] : rows) {
                if (std::visit(Editor{key.Text()}, param)) break;
            }
        });
    }
}

void Config::DrawTransitions() {
    if (!showTransitions) GUIUtils::Separator("", 1.f);
    GUIUtils::Toggle("Show transitions", showTransitions);
    // Read after the toggle, so a click takes effect in the same frame.
    if (!showTransitions) return;

    GUIUtils::Separator("Transitions", kHeadingHeight);
    for (auto& [name, seconds] : Transitions) {
        if (GUIUtils::SliderEdit(name.Text(), 0.f, kLongestBlend, seconds)) break;
    }
}

}  // namespace KavoGame::Character::Config
