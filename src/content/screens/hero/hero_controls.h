#pragma once

namespace engine {
class Object;
namespace ui {
class Group;
}
}  // namespace engine

namespace game {
class PlayerController;
}

namespace content::screens {

/// The controls of the hero's three forms, which cover `hud`. The hero must have its laser already. Returns what fades
/// the movement stick.
engine::ui::Group& AddHeroControls(engine::Object& hud, game::PlayerController& hero);

}  // namespace content::screens
