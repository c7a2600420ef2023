/*
 * Runs the clock and the fades that the camera effects share. Play restarts the clock, PostUpdate
 * advances it, works out the fade and ends or loops the effect, and the virtual OnPlay, OnStop and
 * OnUpdate let a subclass act at those points.
 */
#include "game/camera_input/effects/effect.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/utils/interpolation.h"

namespace KavoGame::Character::Effects {

using namespace engine;

void Effect::OnStart() {
    // A set engineCamera shows that Init has run. Registering again would put the effect on the
    // list twice and advance it twice a frame.
    if (engineCamera) return;
    EffectManager::Instance()->Register(*this);
    Init();
}

void Effect::Init() {
    playing = false;
    engineCamera = CameraManager::Instance().EngineCamera->Self();
}

void Effect::Play() {
    timeout = 0.f;
    playing = true;
    FadeIn = Clamp(FadeIn, 0.f, Length);
    FadeOut = Clamp(FadeOut, 0.f, Length);
    OnPlay();
}

void Effect::Stop() {
    playing = false;
    OnStop();
}

void Effect::Delete() {
    EffectManager::Instance()->Delete(*this);
}

void Effect::PostUpdate() {
    timeout += time::Delta();
    UpdateFade();
    // A loop drops the overshoot: with a Length of 1, a timeout of 1.02 restarts at 0.
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

void Effect::UpdateFade() {
    timeoutNormalized = Clamp01(timeout / Length);
    fadeState = FadeState::Full;
    if (FadeIn > 0.f) {
        fadeInNormalized = std::min(timeout / FadeIn, 1.f);
        if (timeout < FadeIn) fadeState = FadeState::FadeIn;
    }
    if (FadeOut > 0.f) {
        const float fadeOutStart = Length - FadeOut;
        fadeOutNormalized = std::max(timeout - fadeOutStart, 0.f) / FadeOut;
        // Checked last, so fade-out wins where the fades overlap: with a Length of 1 and both
        // fades 0.8, a timeout of 0.5 is already fading out.
        if (timeout > fadeOutStart) fadeState = FadeState::FadeOut;
    }
}

float Effect::Faded(float amount) const {
    switch (fadeState) {
        case FadeState::FadeIn: return Utils::Interpolation::LerpS3(0.f, amount, 1.f - fadeInNormalized);
        case FadeState::FadeOut: return Utils::Interpolation::LerpS2(amount, 0.f, fadeOutNormalized);
        default: return amount;
    }
}

}  // namespace KavoGame::Character::Effects
