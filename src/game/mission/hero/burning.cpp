/*
 * Deals damage through triggers, to entities that the sprint shield meets and to the hero in a
 * fire, and keeps the trail's flames in line with two conditions.
 */
#include "game/mission/hero/burning.h"

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero_contact.h"
#include "game/mission/hud/status_bar.h"

namespace game {

using namespace engine;

namespace {

// At this rate 200 steps burn a full bar.
constexpr float kBurnPerStep = -0.005f;  // of full health

}  // namespace

void ShieldSprint::OnTriggerEnter(Collider& other) {
    if (const Ref<Entity> entity = other.Self().Get<Entity>()) entity->Damaged(dmg, false);
}

void FireTrigger::OnTriggerStay(Collider& other) {
    if (IsHero(other)) StatusBar::instance->UpdateHealth(kBurnPerStep, true);
}

FireTrailPrintHandler::FireTrailPrintHandler() {
    Listen("ActivateTrail", &FireTrailPrintHandler::ActivateTrail);
    Listen("DeActivateTrail", &FireTrailPrintHandler::DeActivateTrail);
    Listen("ActivateSprint", &FireTrailPrintHandler::ActivateSprint);
    Listen("DeActivateSprint", &FireTrailPrintHandler::DeActivateSprint);
}

void FireTrailPrintHandler::Switch(bool& condition, bool holds) {
    // The caller passes the flag to change, and both are then tested together, so sprinting in the
    // air or standing on the ground leaves the flames off.
    condition = holds;
    IsActive = Sprint && Ground;
    for (const Ref<ParticleEmitter> flames : Particles) IsActive ? flames->Play() : flames->Stop();
}

}  // namespace game
