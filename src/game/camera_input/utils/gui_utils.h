#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/math/geometry.h"
#include "engine/ui/debug_gui.h"

namespace KavoGame::Character::Utils {

// The rows of the live parameter window, for the debug GUI. Each returns whether its value changed.
namespace GUIUtils {

inline constexpr float labelMaxWidth = 130.f;

/// Both also clamp a value that the slider was not touched for.
bool SliderEdit(std::string_view label, float min, float max, float& value);
bool SliderEdit(std::string_view label, int min, int max, int& value);
bool Toggle(std::string_view label, bool& value);
bool String(std::string_view label, std::string& input);
bool Vector2(std::string_view label, engine::Vec2& input);
bool Vector3(std::string_view label, engine::Vec3& input);
void Separator(std::string_view label, float height);

/// A choice cannot be edited live: these two draw nothing and never report a change.
inline bool Selection([[maybe_unused]] std::string_view label, [[maybe_unused]] std::span<const std::string> labels,
                      [[maybe_unused]] int& index) {
    return false;
}
template <class Enum>
void EnumSelection([[maybe_unused]] std::string_view label, [[maybe_unused]] Enum selected, bool& changed) {
    changed = false;
}

}  // namespace GUIUtils

namespace Popup {

using ListCallBack = std::function<void()>;

/// The hint from which the list takes its control. The debug GUI tells its widgets apart by label, so it is only kept.
inline const std::size_t popupListHash = std::hash<std::string_view>{}("PopupList");

/// A button that opens a list while the mouse is held; letting go picks the entry under it. True in that frame.
/// `callBack` runs as the mouse is let go, before the entry under it is picked.
bool List(const engine::Rect& position, bool& showList, int& listEntry, std::string_view buttonContent,
          std::span<const std::string> list, const engine::gui::TextStyle& listStyle, const ListCallBack& callBack);

}  // namespace Popup

}  // namespace KavoGame::Character::Utils
