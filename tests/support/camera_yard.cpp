/*
 * Builds a small scene for trying the camera: light, ground, a player with a collider, the camera
 * rig and the control panels.
 */
#include "support/camera_yard.h"

#include "content/art/lighting.h"
#include "content/screens/controls/control_panels.h"
#include "content/templates/camera_rig.h"
#include "engine/physics/collider.h"
#include "game/camera_input/config/config.h"
#include "game/character/dummy_player.h"

using namespace engine;
using namespace KavoGame::Character;

void CameraYard::Build(bool tuned) {
    content::AddLateAfternoon();
    CreateObject("Ground", {0.f, -20.f, 0.f}).Add<BoxCollider>(Vec3{400.f, 1.f, 400.f});
    player = CreateObject("Player").SetTag("Player");
    player->Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0.f, 0.9f, 0.f});
    player->Add<CharacterController::DummyPlayer>();

    // The rig is attached to the player, who must therefore exist first.
    const content::CameraRig rig = content::AddCameraRig(*player);
    manager = rig.manager;
    vehicleMode = rig.vehicleMode;
    shopMode = rig.shopMode;
    if (!tuned) {
        // Finds the configs beneath the rig's root, so it can only follow the building of the rig.
        for (const auto& config : rig.root.GetAllInChildren<Config::Config>()) config->ResourceAsset = "";
    }
    content::screens::AddControlPanels(content::screens::AddCanvas("Canvas"));
}
