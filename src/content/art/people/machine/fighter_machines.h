#pragma once

#include "engine/animation/state_machine.h"

// The machines of the enemies that carry a `game::EnmyDamage`. Each has the bools "Hit" and "Die" beside the parameters
// of its mind. Their voices need the scene's point sounds.
namespace content::people {

/// For `game::EnmyAI`.
engine::Asset<const engine::StateMachine> BrawlerMachine();
/// For `game::EnemyGun`.
engine::Asset<const engine::StateMachine> BerserkerMachine();
/// How many times faster than `kStomp` it goes.
inline constexpr float kBerserkerHaste = 1.4f;
/// For `game::GloamAI`. The attack switches on two children: `kShockwave` for a moment, and `kCrater` until the next.
engine::Asset<const engine::StateMachine> BossMachine();
inline constexpr char kShockwave[] = "Shockwave";
inline constexpr char kCrater[] = "Crater";
/// For `game::EnemyAdvanced`.
engine::Asset<const engine::StateMachine> SoldierMachine();
/// Walks for as long as it lives.
engine::Asset<const engine::StateMachine> SentryMachine();

}  // namespace content::people
