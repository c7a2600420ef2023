#pragma once

namespace KavoGame::Character::CharacterController {

/// The side that an entity is on. The numbers are stored in profiles.
enum class Faction { NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza };

enum class Relations { Friendly, Neutral, Hostile };

}  // namespace KavoGame::Character::CharacterController
