/*
 * Turns triggers and pick-ups into quest events, and steers the arrow towards the marked target. A
 * start volume calls the `QwestManager` itself, while points and items report through `Events()`
 * and hand over their task, which tells a listener whose point or item it was.
 */
#include "game/world/quests/volumes.h"

#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/character_sensor.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/world/quests/qwest_manager.h"

using namespace engine;

namespace KavoGame::GlobalComponent::Qwest {

using Character::PlayerInteractionsManager;

void QwestStart::OnTriggerEnter(Collider& other) {
    QwestManager& manager = QwestManager::Instance();
    // A refused entry leaves the volume standing, so the quest can still be started by walking in
    // again later.
    if (manager.TimeQwestActive() || !other.Self().Get<Character::CharacterSensor>()) return;
    manager.StartQwest(*Qwest);
    PoolManager::Instance()->ReturnToPool(*this);
}

void QwestPoint::OnTriggerStay(Collider& other) {
    if (Task && other.Self().Get<Character::CharacterSensor>())
        Events().PointReachedEvent(Self().Position(), Task.Pointer());
}

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    const Ref<SphereCollider> sphere = Self().Get<SphereCollider>();
    if (!sphere) return;
    sphere->SetRadius(triggerRadius);
    // `Look` is a metre in radius at scale 1, so the radius serves as its scale: 5 gives {5, 1,
    // 5}, wider but no taller.
    if (Look) Look->SetLocalScale({triggerRadius, 1.f, triggerRadius});
}

void QwestVehiclePoint::OnTriggerEnter(Collider& other) {
    PlayerInteractionsManager& player = *PlayerInteractionsManager::Instance();
    if (!other.Self().Get<Character::CharacterSource>() || !player.IsDrivingAVehicle()) return;
    Events().PointReachedByVehicleEvent(Self().Position(), Task.Pointer(), *player.LastDrivableVehicle);
}

void DirectionArrow::OnStep() {
    constexpr float kBob = 0.3f;  // metres
    const Ref<Object> target = QwestManager::Instance().MarkedTarget();
    if (!target) {
        Self().SetActive(false);
        return;
    }

    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const auto& player = *interactions.Player();
    const Vec3 offset = Shift + Self().Forward() * std::cos(animValue) * kBob;
    if (interactions.IsDrivingAVehicle()) {
        const Vehicle::DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
        Self().SetPosition(vehicle.Self().PointToWorld(vehicle.Specific().ArrowPosOffset) + offset);
    } else if (player.GetCurrentRagdoll()) {
        // The step's time is the fraction of the way covered: at 0.02 s the arrow closes 2% of the
        // gap, so it trails a tumbling body smoothly.
        Self().SetPosition(Lerp(Self().Position(), player.GetRagdollHips()->Position() + offset, time::Delta()));
    } else {
        Self().SetPosition(player.Self().Position() + offset);
    }
    Self().LookAt(target->Position());
    animValue += AnimSpeed;
    // The cosine is the same at both ends, so the wrap hardly shows. At 0.4 a step, the eighth
    // step reaches 3.2 and wraps.
    if (animValue > kPi) animValue = -kPi;
}

}  // namespace KavoGame::GlobalComponent::Qwest

namespace KavoGame::PickUps {

using namespace GlobalComponent;

void QuestPickUp::TakePickUp() {
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestItem, NameOf(type));
    // Sent before the base class acts, so place, type and task are read as they were when picked
    // up.
    Qwest::Events().PickedQwestItemEvent(Self().Position(), type, RelatedTask.Pointer());
    PickUp::TakePickUp();
}

}  // namespace KavoGame::PickUps
