/*
 * Sets up the player's character for tests, in the full city or in a bare yard, and reaches into
 * the scene for what the controls cannot do. The helpers look up the player, the camera and the
 * managers through their scene-wide instances at each call, so they need a scene that has these.
 * `Yard` returns a builder that runs when the scene is built, not when it is called.
 */
#include "support/on_foot.h"

#include "content/art/lighting.h"
#include "content/layers.h"
#include "content/scenes/game/visit.h"
#include "engine/physics/physics.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/world/hints/training.h"

using namespace engine;

OnFoot::OnFoot(const RunSettings& settings) : Playtest(std::string{"Game"}, settings) {
    // As the settings' switch turns them off, before any shows.
    game::BaseProfile::SetSkipTraining(true);
    // The base constructor has built the scene and run its first frame before this body starts.
    KavoGame::GlobalComponent::Training::TrainingManager::Instance()->SetTrainingStatus(false);
}

OnFoot::OnFoot(std::function<void()> yard, const RunSettings& settings) : Playtest(std::move(yard), settings) {}

std::function<void()> OnFoot::Yard(std::function<void()> furnish) {
    // The closure owns `furnish` and runs it last, when the floor and the visit are already there.
    return [furnish = std::move(furnish)] {
        content::AddLateAfternoon();
        // The box is 4 m thick and centred 2 m down, so it spans heights from -4 to 0.
        CreateObject("Floor", kDown * 2.f).SetLayer(content::layer::kTerrain).Add<BoxCollider>(Vec3{400.f, 4.f, 400.f});
        content::AddVisit({.hospital = {kRight * 100.f}, .policeStation = {kLeft * 100.f}, .ports = {{kBack * 100.f}}});
        furnish();
    };
}

KavoGame::Character::CharacterController::Player& OnFoot::Player() const {
    return *KavoGame::Character::PlayerInteractionsManager::ScenePlayer();
}

void OnFoot::Teleport(Vec3 position, float yaw) {
    Player().Self().SetPositionAndRotation(position, Euler(0.f, yaw, 0.f));
    // The previous position moves along with the body, so that the jump does not count as a path
    // through what lies between.
    Player().dontGoThroughThings->SetPrevPostion(position);
    Player().rigidbody->SetVelocity(kZero);
    KavoGame::Character::CameraManager::Instance().GetCameraMode()->Reset();
    RunFrames(3);
}

void OnFoot::DoWithoutHelp() {
    Destroy(KavoGame::GlobalComponent::HelpfulAds::HelpfullIntegrationManager::Instance());
    RunFrames();
}

void OnFoot::DoWithoutTraffic() {
    auto& traffic = KavoGame::Traffic::TrafficManager::Instance();
    // The density drops first, so that the cars and walkers sent back to the pool below are not
    // replaced.
    traffic.ChangeTrafficDensity(0.f);
    for (const Ref<Object> mover : traffic.Self().Children())
        KavoGame::GlobalComponent::PoolManager::Instance()->ReturnToPool(mover);
}

OnFoot::HitEntity& OnFoot::AddTarget(Vec3 position, Faction faction) {
    Object& object = CreateObject("Target", position).SetLayer(content::layer::kCharacter);
    // Half the height of 1.8 as the centre puts the feet at `position`.
    object.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f);
    auto& target = object.Add<HitEntity>();
    target.Faction = faction;
    target.Initialization();
    return target;
}
