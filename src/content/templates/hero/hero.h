#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
namespace ui {
class Group;
}
}  // namespace engine

namespace game {
class PlayerController;
class SpeedEffect;
}  // namespace game

namespace content {

struct Hero {
    engine::Object& object;
    game::PlayerController& controller;
    engine::Camera& camera;
    game::SpeedEffect& speedLines;
    /// Fades the movement stick.
    engine::ui::Group& stick;
};

/// The hero of the missions with all that is its own: the player and its services, the three forms of every character,
/// the skills and their cameras, the crosshair, the controls, and both energy pools with their bars and offers.
///
/// The controls cover `hud`, so add the rest of the screen afterwards. The scene must bring `kavoPoolManager`,
/// `kavoSoundManager` and `StatusBar`.
Hero AddHero(const engine::Pose& start, engine::Object& hud);

}  // namespace content
