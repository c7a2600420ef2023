/*
 * Looks for what is under the crosshair in each frame while the laser is held, and lets that one
 * result drive the hero's turn, the beam and the damage. Pressing and releasing only set two flags
 * and switch the beam; the work happens in the frame. `isPressing` is the player's wish and
 * `isStart` whether the beam is out, and they part when the aim or the energy is lost.
 */
#include "game/mission/hero/eye_shooting.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/aiming.h"
#include "game/mission/hero/energy.h"
#include "game/mission/save/game_configration.h"

namespace game {

using namespace engine;

void EyeShooting::OnStart() {
    camMain = Camera::Main();
    camTrasform = camMain->Self();
    line = beam->Get<LineRenderer>();
    characterShield->SetActive(GameConfigration::Skin() == kShieldBearer);
}

void EyeShooting::StartFireLaser() {
    isPressing = true;
    isStart = true;
    ShowBeam(true);
}

void EyeShooting::EndFireLaser() {
    isPressing = false;
    isStart = false;
    ShowBeam(false);
}

void EyeShooting::OnFrame() {
    if (!isPressing) return;
    const auto hit = aiming::UnderCrosshair(*camMain, *crosshairRec, range);
    // A miss ends the test before `CheckEnergy` is called. `isPressing` stays set, so the beam
    // comes back by itself.
    if (!hit || !EnergyLaser::Instance->CheckEnergy()) {
        ShowBeam(false);
        isStart = false;
        return;
    }
    aiming::FaceTheView(Self());
    if (!isStart) {
        ShowBeam(true);
        isStart = true;
    }
    DrawBeam(hit->point);
    if (const Ref<Entity> entity = hit->object->Get<Entity>()) entity->Damaged(dmgLaser, false);
}

void EyeShooting::ShowBeam(bool shown) {
    for (const Ref<Object> part : {beamStart, beamEnd, beam}) part->SetActive(shown);
}

void EyeShooting::DrawBeam(Vec3 target) {
    const Vec3 start = laserTransform->Position();
    const Vec3 end = aiming::EndOfShot(Self(), start, target, beamEndOffset);
    line->points = {start, end};
    beamStart->SetPosition(start).LookAt(end);
    beamEnd->SetPosition(end).LookAt(start);

    Material& material = *line->materials.front();
    // At a scale of 3, a 12 metre beam shows 4 repeats, so the pattern does not stretch.
    material.textureScale = {Distance(start, end) / textureLengthScale, 1.f};
    material.textureOffset.x -= time::Delta() * textureScrollSpeed;
}

}  // namespace game
