#pragma once

namespace engine {
namespace ui {
class Group;
}
}  // namespace engine

namespace game {
class PlayerController;
}

namespace content::screens {

/// The child of `_mainUI` that holds the controls, and not the crosshair.
inline constexpr const char* kHeroControlsName = "Controls";

/// The controls of the hero's three forms, in its `_mainUI`. The hero must have its laser already. Returns what fades
/// the movement stick.
engine::ui::Group& AddHeroControls(game::PlayerController& hero);

}  // namespace content::screens
