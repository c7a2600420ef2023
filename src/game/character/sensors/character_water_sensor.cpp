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

constexpr float kRagdollDraught = 1.8f;  // metres
constexpr float kProbeHeight = 100.f;    // metres above the sensor

int WaterLayerNumber() {
    return layers::Named("Water");
}

}  // namespace

void CharacterWaterSensor::OnStart() {
    if (Self().GetInParents<CharacterController::Player>())
        underwaterEffect = GlobalComponent::UnderwaterEffect::Instance;
    ChangeWater();
    Init();
}

void CharacterWaterSensor::Init(Enemy::RagdollStatus& ragdoll) {
    RagdollStatus = ragdoll;
}

void CharacterWaterSensor::Init() {
    if (RagdollStatus) return;
    mainHuman = Self().GetInParents<CharacterController::Human>();
    BaseInit();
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
    StopRoutines();
    if (mainHuman && Self().IsActive()) Run(Drowing());
}

void CharacterWaterSensor::ChangeWater() {
    const Ray downwards{Self().Position() + kUp * kProbeHeight, kDown};
    if (const auto surface = physics::CastRay(downwards, kInfinity, LayerMask::Of({WaterLayerNumber()})))
        depth = surface->point.y;
    if (underwaterEffect) underwaterEffect->SetDepth(depth);
}

void CharacterWaterSensor::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() != WaterLayerNumber()) return;
    ChangeWater();
    if (RagdollStatus) RagdollStatus->Drowning(depth - kRagdollDraught);
}

Routine CharacterWaterSensor::Drowing() {
    while (mainHuman) {
        if (depth >= mainHuman->Self().Position().y + depthOfset) {
            mainHuman->Drowning(depth - depthOfset, static_cast<float>(DamageCounter));
        } else {
            mainHuman->IsOnWater = false;
        }
        co_await Seconds(slowUpdateTime);
    }
}

}  // namespace KavoGame::Character
