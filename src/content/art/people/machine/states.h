#pragma once

#include <vector>

#include "engine/animation/state_machine.h"

// The humanoid's machine is put together from groups of states, each added by a function in a file of its own. A group
// declares the parameters that only it reads.
namespace content::people {

/// The states in which a person is on its feet and free to begin something else.
inline const std::vector<engine::Symbol> kFreeStates{"Grounded", "Crouch", "StandUp", "Strafe", "Land", "HeroLand"};

/// Lets a state of the body end when the ground goes from under it, or turns to water.
engine::State& NeedsFooting(engine::State& state);

void AddGroundStates(engine::StateMachine& machine);
void AddAirStates(engine::StateMachine& machine);
void AddVaultStates(engine::StateMachine& machine);
void AddRopeStates(engine::StateMachine& machine);
void AddMeleeStates(engine::StateMachine& machine);
void AddDrivingStates(engine::StateMachine& machine);
void AddRidingStates(engine::StateMachine& machine);
void AddGunLayer(engine::StateMachine& machine);
/// After the gun layer, to which it adds.
void AddHeroStates(engine::StateMachine& machine);

}  // namespace content::people
