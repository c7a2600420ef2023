/*
 * Spawns people and vehicles around one object on two separate timers, and clears them away once
 * the hero is far from them. The two halves meet in the counts of AIContoller: the spawner raises
 * a count for each object it takes from the pool, and the far check lowers it on deactivating that
 * object, so the caps hold only while the two stay paired. Wanted stars likewise follow the
 * enabling and disabling of officers.
 */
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
    // The value before the countdown is tested, so a timer that reaches 0 in this frame is due in
    // the next. A due timer stays due until the caller sets it again.
    return std::exchange(timer, MoveTowards(timer, 0.f, time::Delta())) == 0.f;
}

Object& Take(const Template& kind, Vec3 position) {
    Object& taken = kavoPoolManager::Instance()->InitObject(kind, position);
    taken.SetName(kind.Name());
    return taken;
}

/// Turns a vehicle that stands on `node` along the road, and moves it into a lane.
void SendOff(AIVehicle& driver, const Node& node, int& randomWay) {
    const bool isTwoWay = node.mode == Node::kTwoWay;
    if (isTwoWay) randomWay = Random().Range(1, 3);
    const bool goesBack = isTwoWay && randomWay == 1;
    driver.wayMove = goesBack ? WayMove::Left : WayMove::Right;
    // This end of the road lies behind the car, so FollowRoad holds it at stop lines of the
    // opposite kind.
    driver.myStatue = goesBack ? Node::kNextPoint : Node::kPreviousPoint;
    driver.currentNode = node.Self();
    // On a two-way road this is the node behind it, which the driver puts right in its first frame.
    driver.nextNode = isTwoWay && !goesBack ? node.previousNode : node.nextNode;

    const float width = node.widthDistance;
    Object& vehicle = driver.Self().LookAt((goesBack ? node.previousNode : node.nextNode)->Position());
    // The shift runs along the vehicle's own right, so the turn has to come first. For a width of
    // 6, a two-way road puts it 6 m to the right, a one-way road anywhere from 3 m left to 3 m
    // right.
    vehicle.SetPosition(vehicle.PointToWorld(kRight * (isTwoWay ? width : Random().Range(-width, width) / 2.f)));
}

}  // namespace

void CreateAI::OnCreate() {
    if (!LevelManager::IsFreeMode()) createHumans = false;
}

void CreateAI::OnStart() {
    // Not at creation: the registry may be created after the spawner, which would then find none and fill nothing.
    AICScript = AIContoller::manager;
}

void CreateAI::OnFrame() {
    if (createHumans && !AICScript->humanTemplates.empty() && IsDue(humanTimer)) {
        // The integer draw leaves out its upper bound: with five templates this is 4, and the draw
        // gives 0 to 3, so not the officer.
        const int officer = static_cast<int>(AICScript->humanTemplates.size()) - 1;
        CreateHuman(AICScript->humanTemplates[static_cast<std::size_t>(Random().Range(0, officer))]);
        humanTimer = InstantiateTime;
    }
    // The vehicle timer is set only when a node qualifies, so a fruitless search is repeated in
    // the next frame. People wait the full time even after a failed attempt.
    if (createVehicles && IsDue(vehicleTimer)) CreateVehicles();
}

void CreateAI::CreateHuman(const Template& kind) {
    const Vec3 anywhere = Self().Position() + Random().InSphere() * kHumanScatter;
    const std::optional<Vec3> spot = navigation::Nearest(anywhere, kHumanScatter);
    if (!spot || AICScript->currentHumans >= AICScript->maxHumans) return;
    ++AICScript->currentHumans;
    Take(kind, *spot);
}

void CreateAI::CreateVehicles() {
    const Vec3 here = Self().Position();
    const Frustum view = Camera::Main()->ViewFrustum();
    for (const Ref<Collider> collider : physics::CollidersInSphere(here, kFarthestVehicle, nodeMask)) {
        const Ref<Node> node = collider->Self().Get<Node>();
        const float distance = Distance(here, collider->Self().Position());
        // The sphere can also find colliders that merely reach into it, so the distance is
        // measured again to the node's own position.
        if (!node || distance <= kNearestVehicle || distance >= kFarthestVehicle) continue;
        if (AICScript->vehicleTemplates.empty()) continue;
        if (view.Overlaps(collider->WorldBounds())) continue;
        CreateVehicle(*node);
        vehicleTimer = InstantiateTime;
    }
}

void CreateAI::CreateVehicle(const Node& node) {
    const Vec3 spot = node.Self().Position();
    const bool isFree = IsFree(spot);
    // In this class the bare name means the template member, hence the qualified name for the
    // driver below.
    AIVehicle = Random().Pick(AICScript->vehicleTemplates);
    if (!isFree || !AIVehicle || AICScript->currentVehicles >= AICScript->maxVehicles) return;
    const std::optional<physics::Hit> road = physics::CastRay({spot, kDown});
    if (!road) return;

    ++AICScript->currentVehicles;
    AiVehicleCreated = Take(AIVehicle, road->point + kUp * kVehicleDrop);
    if (const Ref<game::AIVehicle> driver = AiVehicleCreated->Get<game::AIVehicle>()) SendOff(*driver, node, randomWay);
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
    // Without this, a corpse far away would be counted out twice, and come back from the pool dead.
    if (const Ref<Entity> entity = myRoot->Get<Entity>(); entity && entity->IsDead()) return;
    // The object under myRoot goes inactive along with it, so this check stops and the counts go
    // down once for each use.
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
