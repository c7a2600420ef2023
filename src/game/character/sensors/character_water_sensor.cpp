/*
 * Keeps the height of the water surface in depth, measured by a ray, for whoever the sensor
 * serves. For a humanoid, Init and OnEnable lead to BaseInit, which starts a routine that polls
 * until mainHuman is cleared. A ragdoll has no routine: it is told from OnTriggerEnter, once the
 * surface has been measured.
 */
#include "game/character/sensors/character_water_sensor.h"

#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/character/human.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/world/props/light_effects.h"

namespace KavoGame::Character {

using namespace engine;

namespace {

constexpr float kProbeHeight = 100.f;  // metres above the sensor

}  // namespace

void CharacterWaterSensor::OnCreate() {
    if (WaterLayerNumber == -1) WaterLayerNumber = layers::Named("Water");
    depth = defaultDepth;
}

void CharacterWaterSensor::OnStart() {
    Init();
    ChangeWater();
    if (!isPlayer) return;
    underwaterEffect = GlobalComponent::UnderwaterEffect::Instance;
    // ChangeWater ran before the effect was known, so the depth is handed over here.
    if (underwaterEffect) underwaterEffect->SetDepth(depth);
}

void CharacterWaterSensor::Init(Enemy::RagdollStatus& ragdoll) {
    RagdollStatus = ragdoll;
}

void CharacterWaterSensor::Init() {
    // Keeps OnStart from looking for a humanoid when a ragdoll was assigned first.
    if (RagdollStatus) return;
    mainHuman = Self().GetInParents<CharacterController::Human>();
    BaseInit();
    isPlayer = mainHuman && mainHuman->As<CharacterController::Player>();
}

void CharacterWaterSensor::Init(CharacterController::Human& human) {
    mainHuman = human;
    Self().SetParent(human.Self());
    Self().SetLocalPosition(kZero).SetRotation(kNoRotation);
    BaseInit();
}

void CharacterWaterSensor::DeInit() {
    StopRoutines();
    mainHuman = nullptr;
}

void CharacterWaterSensor::BaseInit() {
    // Both OnEnable and OnStart come here, and without this a second loop would run beside the
    // first.
    StopRoutines();
    // A routine cannot start on an inactive object: the engine would report an error for every pooled humanoid.
    if (mainHuman && Self().IsActive()) Run(Drowing());
}

void CharacterWaterSensor::ChangeWater() {
    // Starts high above, so that a sensor already under water still meets the surface from the
    // top.
    const Ray downwards{Self().Position() + kUp * kProbeHeight, kDown};
    if (const auto surface = physics::CastRay(downwards, kInfinity, LayerMask::Of({WaterLayerNumber})))
        depth = surface->point.y;
    if (underwaterEffect) underwaterEffect->SetDepth(depth);
}

void CharacterWaterSensor::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() != WaterLayerNumber) return;
    ChangeWater();
    if (RagdollStatus) RagdollStatus->Drowning(depth - depthOfsetForRagdol);
}

Routine CharacterWaterSensor::Drowing() {
    while (mainHuman) {
        // With the surface at 12 and the origin at 10, the head is at 11.6: under water, and 10.4
        // is passed on.
        if (depth >= mainHuman->Self().Position().y + depthOfset) {
            mainHuman->Drowning(depth - depthOfset, static_cast<float>(DamageCounter));
        } else {
            mainHuman->IsOnWater = false;
        }
        co_await Seconds(slowUpdateTime);
    }
}

}  // namespace KavoGame::Character
