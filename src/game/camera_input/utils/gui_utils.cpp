/*
 * Draws the rows of a parameter window and a press-and-hold list, with the caller owning each
 * value. An edit writes straight into the caller's variable, and the returned flag comes from a
 * comparison with the former value or from the GUI call itself. The list keeps no state of its own
 * either: showList and listEntry carry it from frame to frame, so the caller must pass the same
 * variables each time.
 */
#include "game/camera_input/utils/gui_utils.h"

#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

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

/// The components are read back in order, and those from the first text that is no number on keep their values.
template <int N>
bool EditComponents(std::string_view label, Vector<N>& vector) {
    // The numbers make a round trip through text, so the fields can hold input that is no number
    // yet.
    std::array<std::string, N> texts;
    for (int i = 0; i < N; ++i) texts[static_cast<std::size_t>(i)] = fmt::format("{}", vector[i]);
    gui::TextFields(label, texts, GUIUtils::labelMaxWidth);
    const Vector<N> before = vector;
    for (int i = 0; i < N; ++i) {
        const std::string& text = texts[static_cast<std::size_t>(i)];
        float value = 0.f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: with 1, 2x, 3 typed in, the first component is taken
        // and the other two stay as they were.
        if (error != std::errc{} || end != text.data() + text.size()) break;
        vector[i] = value;
    }
    return vector != before;
}

}  // namespace

bool GUIUtils::SliderEdit(std::string_view label, float min, float max, float& value) {
    const float before = std::exchange(value, Slide(label, min, max, value, labelMaxWidth));
    return value != before;
}

bool GUIUtils::SliderEdit(std::string_view label, int min, int max, int& value) {
    const float slid = Slide(label, static_cast<float>(min), static_cast<float>(max), static_cast<float>(value), 0.f);
    // The cast drops the fraction, so 2.9 becomes 2; a value of 12 in a range up to 10 becomes 10
    // and counts as a change.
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
                 std::span<const std::string> list, const gui::TextStyle& listStyle, const ListCallBack& callBack) {
    constexpr float kEntryHeight = 20.f;
    // The mouse counts y from the bottom and the rects from the top: at a height of 1080, 1000
    // turns into 80.
    const Vec2 mouse{input::MousePosition().x, static_cast<float>(screen::Height()) - input::MousePosition().y};
    bool done = false;
    if (input::WasPressed(Key::MouseLeft) && position.Contains(mouse)) showList = true;
    if (input::WasReleased(Key::MouseLeft) && showList) {
        if (callBack) callBack();
        done = true;
    }

    gui::DrawText(position, buttonContent);
    if (showList) {
        const Rect box =
            Rect::FromSize(position.min, {position.Size().x, kEntryHeight * static_cast<float>(list.size())});
        gui::DrawBox(box, "");
        // One column of entries: letting go over one picks it, and the picked one stands out.
        Rect row = Rect::FromSize(box.min, {box.Size().x, kEntryHeight});
        for (int i = 0; const std::string& entry : list) {
            // Letting go outside the rows leaves the entry alone, though List still returns true.
            if (done && row.Contains(mouse)) listEntry = i;
            gui::TextStyle style = listStyle;
            if (i++ != listEntry) style.color = style.color.Shaded(0.6f);
            gui::DrawText(row, entry, style);
            row = Rect::FromSize({row.min.x, row.max.y}, row.Size());
        }
    }
    // Closed only after drawing, since the loop above needs the list open to find the row under
    // the mouse.
    if (done) showList = false;
    return done;
}

}  // namespace KavoGame::Character::Utils
