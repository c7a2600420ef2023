/*
 * Puts together the player and what surrounds it during a visit, and returns the handles that
 * later steps build on. AddVisit works as a chain: the player comes first, its services are built
 * on the player, the HUD on both, and the rest on the HUD. AddDeathAndRespawn and AddSuperKick
 * connect parts of the HUD to components in the world. The Visit returned refers to the player and
 * the map rather than owning them, so it is of use only while they exist.
 */
#include "content/scenes/game/visit.h"

#include "content/layers.h"
#include "content/scenes/game/driving.h"
#include "content/scenes/game/services.h"
#include "content/screens/city/death_panel.h"
#include "content/screens/city/pause_screens.h"
#include "content/screens/city/radio.h"
#include "content/templates/managers.h"
#include "content/templates/pick_ups.h"
#include "content/templates/player.h"
#include "content/templates/weapons/aiming.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/super_kick.h"
#include "game/mission/hero/energy.h"

namespace content {
namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;

void AddDeathAndRespawn(const VisitPlaces& places, const screens::CityHud& hud) {
    Object& object = CreateObject("PlayerDieManager");
    const auto mark = [&](const char* name, const Pose& pose) {
        return Ref{object.AddChild(name, pose.position, pose.rotation)};
    };

    auto& death = object.Add<PlayerDieManager>();
    death.Links = screens::AddDeathPanel(hud.canvas, hud.panels);
    death.FadeSpeed = 0.0125f;  // slow enough to see the body fall
    death.DeadMessage = "LIGHTS OUT";
    death.HospitalRessurectPoint = mark("Hospital", places.hospital);
    death.PoliceRessurectPoint = mark("Police", places.policeStation);
    // The ports keep the order of `places.ports`; an empty list leaves only the hospital and the
    // police.
    for (const Pose& port : places.ports) death.Ports.push_back(mark("Port", port));
}

void AddSuperKick(Player& player, const screens::CityHud& hud) {
    Object& volume = player.Self().AddChild("SuperKick").SetLayer(layer::kKick);
    // Covers 0.3 m to 1.9 m ahead of the player's origin and 0.1 m to 1.7 m above it.
    volume.Add<BoxCollider>(Vec3{1.f, 1.6f, 1.6f}, Vec3{0.f, 0.9f, 1.1f}).SetTrigger(true);
    auto& kick = volume.Add<KavoGame::Character::SuperKick>();
    kick.SuperKickButton = hud.controls.onFoot.FindInTree("SuperKick");
    kick.MainRigidbody = player.Self().Get<Body>();
    // Taken from the player's own controller, so that the kick and the player's movement agree on
    // what counts as ground.
    kick.GroundLayerMask = player.Self().Get<AnimationController>()->advancedSettings.GroundLayerMask;
    kick.multipliers.ragdoll = 1.2f;  // 18 m/s, so that the eye can follow it
}

}  // namespace

Visit AddVisit(const VisitPlaces& places) {
    Object& body = Place(templates::Player()).SetLocalPose(places.start);
    Player& player = *body.Get<Player>();
    const PlayerServices services = AddPlayerServices(body);
    const screens::CityHud hud = screens::AddCityHud(player, services.factions);
    weapons::AddAiming(body, *services.camera.root.GetInChildren<Camera>(), hud.play);
    AddDeathAndRespawn(places, hud);
    AddSuperKick(player, hud);
    AddWaysIntoVehicles(body, hud);
    Place(templates::PickUps());
    CreateObject("Energy").Add<game::EnergyLaser>();  // at no cost: here it is stamina that limits a sprint
    Place(templates::MusicPlayer());
    screens::AddRadio(hud);
    screens::AddPauseScreens(hud);
    // Braced values are evaluated from left to right, so the map is made last, when the HUD it
    // needs is complete. AddPeople searches for this map and so has to run after AddVisit.
    return {player, services, hud, AddMap(body, services.camera.manager.Self(), hud)};
}

}  // namespace content
