#pragma once

#include "game/character/human.h"
#include "game/character/stats/stats_manager.h"

namespace KavoGame::Character::CharacterController {

/// The player's character.
class Player final : public Human {
public:
    Stats::StatsManager stats;
};

}  // namespace KavoGame::Character::CharacterController
