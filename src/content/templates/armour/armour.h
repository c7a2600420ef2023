#pragma once

#include "engine/scene/object.h"

namespace game {
class HelicopterComponent;
class TankComponent;
}  // namespace game

// The free mode's tank and helicopter, for a scene that is being built and already has its hero.
namespace content::armour {

game::TankComponent& AddTank(const engine::Pose& pose);
game::HelicopterComponent& AddHelicopter(const engine::Pose& pose);

}  // namespace content::armour
