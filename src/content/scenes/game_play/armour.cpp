/*
 * Adds a tank and a helicopter to the plaza, marks both on the map and gives them their controls.
 * The controls are bound to fields of the GameControl that AddDriving creates, so AddArmour has to
 * run after it.
 */
#include "content/templates/armour/armour.h"

#include "content/art/kit/palette.h"
#include "content/city/layout.h"
#include "content/scenes/game_play/game_play.h"
#include "content/screens/kit/icons.h"
#include "content/screens/mission/armour_controls.h"
#include "content/templates/mission/parts.h"
#include "game/mission/armour/helicopter.h"
#include "game/mission/armour/tank.h"
#include "game/mission/driving/game_control.h"

namespace content::game_play {

using namespace engine;
using namespace game;

namespace {

constexpr float kMarkerSize = 14.f;  // metres

/// In sight of where the hero starts.
Pose OnThePlaza(float right, float ahead) {
    // The offset is along the world's axes, not turned with the plaza. The tank at -11 and the
    // helicopter at 11 are thus 22 m apart in x, whichever way the plaza faces.
    return {city::TheLayout().PlaceNamed("Plaza").position + Vec3{right, 0.02f, ahead}, Euler(0.f, 180.f, 0.f)};
}

}  // namespace

void AddArmour(const GamePlay& scene) {
    TankComponent& tank = armour::AddTank(OnThePlaza(-11.f, 14.f));
    HelicopterComponent& helicopter = armour::AddHelicopter(OnThePlaza(11.f, 16.f));
    mission::AddMapMarker(tank.Self(), icons::kShield, palette::kMoney, kMarkerSize);
    mission::AddMapMarker(helicopter.Self(), icons::kFly, palette::kMoney, kMarkerSize);

    GameControl& control = *FindComponent<GameControl>(Search::InactiveToo);
    // One stick serves both vehicles, while each has a panel of its own. All three start hidden.
    screens::ArmourStick().Hidden().Bind(control.joystickAll).AddTo(scene.screen.vehicleControls);
    screens::TankControls(tank).Hidden().Bind(control.mainControlTank).AddTo(scene.screen.vehicleControls);
    screens::HelicopterControls(helicopter)
        .Hidden()
        .Bind(control.mainControlHelicopter)
        .AddTo(scene.screen.vehicleControls);
    screens::MissileOffers(tank, helicopter).AddTo(scene.screen.panels);
}

}  // namespace content::game_play
