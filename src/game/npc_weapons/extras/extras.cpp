/*
 * Shows health, hits and ground marks, and lets a kit heal whoever walks into it. The bar, the
 * splash and the projector each enter themselves in a static Instance when created, where a later
 * one replaces the earlier.
 */
#include "game/npc_weapons/extras/extras.h"

#include "engine/audio/sound_source.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/projector.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/image.h"
#include "game/character/character_sounds.h"
#include "game/character/human.h"

namespace KavoGame::Character::Extras {

using namespace engine;

void HealthBar::OnDebugGui() {
    constexpr Vec2 kSize{50.f, 200.f};
    constexpr float kRim = 5.f;  // pixels that a low bar leaves free at the bottom
    const Rect bar = Rect::FromSize(Vec2{PosX, PosY} * Vec2{screen::Size()}, kSize);
    const float lost = 1.f - health / 100.f;
    // At health 50 the full texture starts 100 pixels down and is 97.5 high, as the rim takes 2.5.
    // At kSliver the rim is left out, or it would swallow the 0.2 pixels that remain.
    const float rim = health > kSliver ? kRim * Clamp01(lost) : 0.f;

    gui::DrawTexture(bar, HealthBarEmpty);
    gui::DrawTexture(Rect::FromSize({bar.min.x, bar.min.y + kSize.y * lost}, {kSize.x, kSize.y * (1.f - lost) - rim}),
                     HealthBarFull);
}

void MedKit::OnTriggerEnter(Collider& other) {
    const Ref<CharacterController::Human> human = other.Self().Get<CharacterController::Human>();
    // A refused pick-up leaves the kit in place. The sound uses the human's source because the kit
    // is about to go.
    if (!human || !human->OnHealthPickUp(HP)) return;
    CharacterController::SoundManager::Instance()->PlayHealthPickUp(*human->AudioSource);
    Destroy(Self());
}

void BloodScreenSplash::OnCreate() {
    Instance = *this;
    bloodTexture = Self().Get<ui::Image>();
}

void BloodScreenSplash::OnFrame() {
    // The timeout runs on below 0, where the clamp keeps the image clear.
    bloodTexture->color.a = Clamp01(timeout / FadeoutTimer) * MaxAlpha;
    timeout -= time::Delta();
}

void RTSProjector::OnCreate() {
    Instance = *this;
    projector = Self().Get<Projector>();
}

void RTSProjector::Enable() {
    projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    projector->SetEnabled(false);
}

void RTSProjector::Project(Vec3 pos, Color color) {
    projector->material->color = color;
    projector->fieldOfView = FovMax;
    Enable();
    timeout = AnimTimeout;
    Self().SetPosition(pos + kUp * Distance);
}

void RTSProjector::OnFrame() {
    timeout -= time::Delta();
    // It falls from 2 to 0, and over each unit the beam narrows from FovMax to FovMin. Once time
    // is up, 2 holds it at FovMax.
    const float pulsesLeft = timeout > 0.f ? 2.f * timeout / AnimTimeout : 2.f;
    projector->fieldOfView = Lerp(FovMin, FovMax, pulsesLeft > 1.f ? pulsesLeft - 1.f : pulsesLeft);
}

}  // namespace KavoGame::Character::Extras
