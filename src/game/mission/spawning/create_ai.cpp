#include "game/mission/spawning/create_ai.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "game/mission/traffic/ai_vehicle.h"
#include "game/mission/traffic/road_nodes.h"

namespace game {
namespace {

using namespace engine;

// Metres
constexpr float kHumanScatter = 130.f;
constexpr float kNearestVehicle = 70.f;
constexpr float kFarthestVehicle = 150.f;
constexpr float kVehicleDrop = 0.5f;

constexpr Symbol kVehicleTag = "Vehicle";

/// True once `timer` has run out; until then it counts it down.
bool IsDue(float& timer) {
    return std::exchange(timer, MoveTowards(timer, 0.f, time::Delta())) == 0.f;
}

Object& Take(const Template& kind, Vec3 position) {
    Object& taken = kavoPoolManager::Instance()->InitObject(kind, position);
    taken.SetName(kind.Name());
    return taken;
}

/// Turns a vehicle that stands on `node` along the road, and moves it into a lane.
void SendOff(AIVehicle& driver, const Node& node) {
    const bool isTwoWay = node.mode == Node::kTwoWay;
    const bool goesBack = isTwoWay && Random().Range(1, 3) == 1;
    driver.wayMove = goesBack ? WayMove::Left : WayMove::Right;
    driver.myStatue = goesBack ? Node::kNextPoint : Node::kPreviousPoint;
    driver.currentNode = node.Self();
    // On a two-way road this is the node behind it, which the driver puts right in its first frame.
    driver.nextNode = isTwoWay && !goesBack ? node.previousNode : node.nextNode;

    const float width = node.widthDistance;
    Object& vehicle = driver.Self().LookAt((goesBack ? node.previousNode : node.nextNode)->Position());
    vehicle.SetPosition(vehicle.PointToWorld(kRight * (isTwoWay ? width : Random().Range(-width, width) / 2.f)));
}

}  // namespace

void CreateAI::OnCreate() {
    if (!LevelManager::IsFreeMode()) createHumans = false;
}

void CreateAI::OnFrame() {
    const AIContoller& town = *AIContoller::manager;
    if (createHumans && !town.humanTemplates.empty() && IsDue(humanTimer)) CreateHuman();
    if (createVehicles && !town.vehicleTemplates.empty() && IsDue(vehicleTimer)) CreateVehicles();
}

void CreateAI::CreateHuman() {
    AIContoller& town = *AIContoller::manager;
    humanTimer = InstantiateTime;
    if (town.currentHumans >= town.maxHumans) return;

    const int officer = static_cast<int>(town.humanTemplates.size()) - 1;
    const Template& kind = town.humanTemplates[static_cast<std::size_t>(Random().Range(0, officer))];
    const Vec3 anywhere = Self().Position() + Random().InSphere() * kHumanScatter;
    if (const std::optional<Vec3> spot = navigation::Nearest(anywhere, kHumanScatter)) {
        ++town.currentHumans;
        Take(kind, *spot);
    }
}

void CreateAI::CreateVehicles() {
    const Vec3 here = Self().Position();
    const Frustum view = Camera::Main()->ViewFrustum();
    for (const Ref<Collider> collider : physics::CollidersInSphere(here, kFarthestVehicle, nodeMask)) {
        const Ref<Node> node = collider->Self().Get<Node>();
        const float distance = Distance(here, collider->Self().Position());
        if (!node || distance <= kNearestVehicle || distance >= kFarthestVehicle) continue;
        if (view.Overlaps(collider->WorldBounds())) continue;
        CreateVehicle(*node);
        vehicleTimer = InstantiateTime;
    }
}

void CreateAI::CreateVehicle(const Node& node) const {
    AIContoller& town = *AIContoller::manager;
    const Vec3 spot = node.Self().Position();
    if (town.currentVehicles >= town.maxVehicles || !IsFree(spot)) return;
    const Template& kind = Random().Pick(town.vehicleTemplates);
    const std::optional<physics::Hit> road = physics::CastRay({spot, kDown});
    if (!kind || !road) return;

    ++town.currentVehicles;
    if (const Ref<AIVehicle> driver = Take(kind, road->point + kUp * kVehicleDrop).Get<AIVehicle>()) {
        SendOff(*driver, node);
    }
}

bool CreateAI::IsFree(Vec3 spot) const {
    return std::ranges::none_of(physics::CollidersInSphere(spot, offsetDistance),
                                [](Ref<Collider> collider) { return collider->Self().Tag() == kVehicleTag; });
}

void DestroyFarObject::OnStart() {
    if (human && !LevelManager::IsFreeMode()) SetEnabled(false);
}

void DestroyFarObject::OnFrame() {
    if (DistanceSquared(PlayerController::instance->position, Self().Position()) <= Square(clearDistance)) return;
    // The dead remove and uncount themselves. From the pool, they would come back dead.
    if (const Ref<Entity> entity = myRoot->Get<Entity>(); entity && entity->IsDead()) return;
    myRoot->SetActive(false);
    if (human) --AIContoller::manager->currentHumans;
    if (vehicle) --AIContoller::manager->currentVehicles;
}

void PoliceManager::OnEnable() {
    UIManager::instance->IncreaseStarWanted();
}

void PoliceManager::OnDisable() {
    UIManager::instance->DecreaseStarWanted();
}

}  // namespace game
