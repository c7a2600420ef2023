#pragma once

#include "engine/base/per_run.h"

namespace engine {
class StateMachine;
}

namespace content::people {

/// What the animator of the player and of every armed person plays. Layer 0 is the body, and layer 1 the arms and chest
/// of someone who is using a firearm.
engine::Asset<const engine::StateMachine> HumanoidMachine();

}  // namespace content::people
