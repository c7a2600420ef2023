#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character::Effects {

/// A short disturbance of the camera, applied after the mode has placed it. It lives on the `EffectManager`'s object.
class Effect : public engine::Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    /// Seconds. The two fades lie within the length.
    float Length = 1.f;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;

    bool Playing() const { return playing; }
    virtual void Init();
    /// From the start, also when it is playing.
    void Play();
    void Stop();
    /// Advances by one frame.
    void PostUpdate();
    /// Takes it off the manager's list.
    void Delete();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    /// Also in the frame in which it ends.
    virtual void OnUpdate() {}

    /// `amount`, eased in and out by the fades.
    float Faded(float amount) const;
    engine::Object& CameraObject() const { return *engineCamera; }

    float timeout = 0.f;  // seconds since it started
    float timeoutNormalized = 0.f;
    float fadeInNormalized = 0.f;
    float fadeOutNormalized = 0.f;
    FadeState fadeState = FadeState::FadeIn;

private:
    void OnStart() override;

    void UpdateFade();

    bool playing = false;
    engine::Ref<engine::Object> engineCamera;
};

}  // namespace KavoGame::Character::Effects
