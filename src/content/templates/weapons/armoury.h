#pragma once

#include "game/core/profile/profile_names.h"

namespace engine {
class Object;
}

namespace KavoGame::Weapon {
class WeaponController;
}

// These arm the root of a humanoid that is being built, after its animator and its sound source have been added. The
// weapons follow the animator's bones, so the model can come later, or be exchanged.
namespace content::weapons {

/// Adds `WeaponController` with the fists, and `PlayerStoreProfile` with every other weapon, unowned and empty.
KavoGame::Weapon::WeaponController& ArmPlayer(engine::Object& root);

/// Adds `WeaponController` with that weapon in hand and the fists in reserve; None gives the fists alone. Its
/// ammunition never runs out, and it hurts less and strays more than the player's.
KavoGame::Weapon::WeaponController& ArmNpc(engine::Object& root, KavoGame::Shop::WeaponNameList name);

/// Gives an armed player one more weapon, which never runs out and of which the profile knows nothing.
engine::Object& LendWeapon(engine::Object& player, KavoGame::Shop::WeaponNameList name);

}  // namespace content::weapons
