#pragma once

namespace KavoGame::Vehicle {

/// The models of vehicle. A member's name is what the player reads, and what quests ask for.
enum class VehicleList {
    None,
    F80Guard,
    Pregunta,
    Alpine,
    SteelSnake,
    ZBird,
    Arancione,
    SkyRay,
    Cervo,
    Bike,
    MamasCar,
    Rovask,
    Van,
    Universal,
    Ambulance,
    Police,
    Helicopter,
    MotoCrosser,
    ShadowFighter,
    RateSpacer,
    Avalanche,
    Longcarr,
    Hammster,
    Taxi,
};

}  // namespace KavoGame::Vehicle
