/*
 * Keeps a list of running position and rotation tweens and advances them in each fixed step.
 * MoveTo and RotateTo add to the list, and OnStep updates each tween, calls back those that
 * arrived and then removes them.
 */
#include "game/character/locomotion/tweener.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

Tweener& Tweener::Instance() {
    return Utils::CameraInstance::FindOrCreate(instance, "Tweener");
}

void Tweener::MoveTo(Object& trans, Vec3 targetPos, float time, OnFinish onFinish) {
    tweens.push_back(std::make_unique<TweenPos>(trans, targetPos, time, std::move(onFinish)));
}

void Tweener::RotateTo(Object& trans, Quat rot, float time, OnFinish onFinish) {
    tweens.push_back(std::make_unique<TweenRot>(trans, rot, time, std::move(onFinish)));
}

void Tweener::OnStep() {
    for (const auto& tween : tweens) {
        tween->Update();
        if (tween->Timeout < tween->Time) continue;
        // The callback runs while `tweens` is being iterated, so adding a tween from it could
        // invalidate the loop.
        tween->callback();
        finishedTweens.push_back(tween.get());
    }
    std::erase_if(tweens, [this](const auto& tween) {
        return std::ranges::find(finishedTweens, tween.get()) != finishedTweens.end();
    });
    finishedTweens.clear();
}

float Tweener::Tween::Advance() {
    Timeout += time::Delta();
    // The last step may overshoot: 0.21 seconds of 0.2 still gives 1, so the object lands exactly
    // on its target.
    return Clamp01(Timeout / Time);
}

void Tweener::TweenPos::Update() {
    const float progress = Advance();
    if (Transform) Transform->SetPosition(Lerp(StartPos, TargetPos, progress));
}

void Tweener::TweenRot::Update() {
    const float progress = Advance();
    if (Transform) Transform->SetRotation(Slerp(StartRot, TargetRot, progress));
}

}  // namespace KavoGame::Character::CharacterController
