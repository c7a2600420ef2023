#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/per_run.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {
class Texture;
}

// The immediate-mode GUI, for `OnDebugGui` hooks only; they run once a frame. It lies on top of the interface. All
// places are pixels from the TOP left. A widget is known by its label within its window or `Scope`, and those that edit
// a value return whether it changed.
namespace engine::gui {

struct TextStyle {
    float size = 14.f;
    Color color = kWhite;
    /// The place in the rectangle, as shares of its size from the top left.
    Vec2 align{0.f, 0.f};
};

// Drawn anywhere, behind the windows. They take no input.

void DrawText(const Rect& rect, std::string_view text, const TextStyle& style = {});
/// A dark panel with a text.
void DrawBox(const Rect& rect, std::string_view text, const TextStyle& style = {.align = {0.5f, 0.f}});
/// Stretched over `rect`, and turned clockwise about its middle.
void DrawTexture(const Rect& rect, const Asset<Texture>& texture, Color tint = kWhite, float degrees = 0.f);
/// Stretched over `rect`, but shown only inside `window`.
void DrawClipped(const Rect& rect, const Asset<Texture>& texture, const Rect& window);

// Containers. `contents` calls the widgets, which stand one below the other and scroll if they do not fit.

/// A window with a title, which stays at `rect`.
void Window(std::string_view title, const Rect& rect, const std::function<void()>& contents);
/// The same without a title. A height of 0 fits the contents.
void Area(std::string_view name, const Rect& rect, const std::function<void()>& contents);
/// Tells widgets of the same label apart.
void Scope(std::string_view name, const std::function<void()>& contents);
/// The rest of the container, scrolled to `position`, which follows the scroll bars and the wheel.
void ScrollView(std::string_view name, Vec2& position, const std::function<void()>& contents);

// Widgets. An editor is one row: its label in a column of `labelWidth` (0 for as wide as it is), then the input.

inline constexpr float kLabelWidth = 130.f;

void Label(std::string_view text);
/// A bar across the container, with the text in its middle.
void Heading(std::string_view text, float height);
/// True when it was clicked.
bool Button(std::string_view label);
bool Toggle(std::string_view label, bool& value, float labelWidth = kLabelWidth);
bool Slider(std::string_view label, float& value, float min, float max, float labelWidth = kLabelWidth);
bool TextField(std::string_view label, std::string& value, float labelWidth = kLabelWidth);
/// One field for each number. Text that is no number leaves the number as it was.
bool NumberFields(std::string_view label, std::span<float> values, float labelWidth = kLabelWidth);
/// One text field for each text, side by side in one row.
bool TextFields(std::string_view label, std::span<std::string> values, float labelWidth = kLabelWidth);

/// Whether the pointer is over a window, so that a press is not for the game. May be called at any time.
bool HasPointer();

}  // namespace engine::gui
