#include "game/camera_input/utils/gui_utils.h"

#include <utility>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/debug_gui.h"

namespace KavoGame::Character::Utils {

using namespace engine;

namespace {

float Slide(std::string_view label, float min, float max, float value, float labelWidth) {
    gui::Slider(label, value, min, max, labelWidth);
    return Clamp(value, min, max);
}

template <int N>
bool EditComponents(std::string_view label, Vector<N>& vector) {
    return gui::NumberFields(label, {&vector.x, N}, GUIUtils::labelMaxWidth);
}

}  // namespace

bool GUIUtils::SliderEdit(std::string_view label, float min, float max, float& value) {
    const float before = std::exchange(value, Slide(label, min, max, value, labelMaxWidth));
    return value != before;
}

bool GUIUtils::SliderEdit(std::string_view label, int min, int max, int& value) {
    const float slid = Slide(label, static_cast<float>(min), static_cast<float>(max), static_cast<float>(value), 0.f);
    const int before = std::exchange(value, static_cast<int>(slid));
    return value != before;
}

bool GUIUtils::Toggle(std::string_view label, bool& value) {
    return gui::Toggle(label, value, labelMaxWidth);
}

bool GUIUtils::String(std::string_view label, std::string& input) {
    return gui::TextField(label, input, labelMaxWidth);
}

bool GUIUtils::Vector2(std::string_view label, Vec2& input) {
    return EditComponents(label, input);
}

bool GUIUtils::Vector3(std::string_view label, Vec3& input) {
    return EditComponents(label, input);
}

void GUIUtils::Separator(std::string_view label, float height) {
    gui::Heading(label, height);
}

bool Popup::List(const Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
                 std::span<const std::string> list, const ListCallBack& callBack) {
    constexpr float kEntryHeight = 20.f;
    const Vec2 mouse{input::MousePosition().x, static_cast<float>(screen::Height()) - input::MousePosition().y};
    if (input::WasPressed(Key::MouseLeft) && position.Contains(mouse)) showList = true;

    gui::DrawBox(position, buttonContent);
    if (!showList) return false;

    Rect row = Rect::FromSize(position.min, {position.Size().x, kEntryHeight});
    for (int i = 0; const std::string& entry : list) {
        if (row.Contains(mouse)) listEntry = i;
        gui::DrawBox(row, entry, {.color = i++ == listEntry ? kWhite : kWhite.Shaded(0.6f)});
        row = Rect::FromSize({row.min.x, row.max.y}, row.Size());
    }
    if (!input::WasReleased(Key::MouseLeft)) return false;

    if (callBack) callBack();
    showList = false;
    return true;
}

}  // namespace KavoGame::Character::Utils
