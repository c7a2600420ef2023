#pragma once

#include <vector>

#include "content/screens/city/city_hud.h"
#include "content/templates/player_services.h"

namespace KavoGame::MiniMap {
class MiniMap;
}

namespace content {

/// Where the player starts, and where it comes back to life.
struct VisitPlaces {
    engine::Pose start;
    engine::Pose hospital;
    engine::Pose policeStation;
    std::vector<engine::Pose> ports;
};

struct Visit {
    KavoGame::Character::CharacterController::Player& player;
    PlayerServices services;
    screens::CityHud hud;
    KavoGame::MiniMap::MiniMap& map;
};

/// All of a visit to the city that does not depend on its streets: the player, its services, the HUD, and death.
Visit AddVisit(const VisitPlaces& places);

}  // namespace content
