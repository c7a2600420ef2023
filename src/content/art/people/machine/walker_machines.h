#pragma once

#include "engine/animation/state_machine.h"

// The machines of `game::Walker`s, which play their states by name: "Walk", "Idle", "Follow", the attacks and "Dead".
// Their voices need the scene's point sounds.
namespace content::people {

/// How many numbered attacks the first two have.
inline constexpr int kWalkerAttacks = 3;

engine::Asset<const engine::StateMachine> ZombieMachine();
engine::Asset<const engine::StateMachine> CivilianMachine();
/// It has a single "Attack".
engine::Asset<const engine::StateMachine> GunmanMachine();

/// A death that also takes the object's marks off the screen and off the map.
engine::Clip MarkedDeath();

}  // namespace content::people
