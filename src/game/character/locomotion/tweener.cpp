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
    tweens.push_back({trans, TweenPos{trans.Position(), targetPos}, time, 0.f, std::move(onFinish)});
}

void Tweener::RotateTo(Object& trans, Quat rot, float time, OnFinish onFinish) {
    tweens.push_back({trans, TweenRot{trans.Rotation(), rot}, time, 0.f, std::move(onFinish)});
}

void Tweener::OnStep() {
    for (Tween& tween : tweens) {
        tween.Update();
        if (!tween.IsFinished()) continue;
        tween.callback();
        finishedTweens.push_back(&tween);
    }
    std::erase_if(tweens, [this](const Tween& tween) {
        return std::ranges::find(finishedTweens, &tween) != finishedTweens.end();
    });
    finishedTweens.clear();
}

void Tweener::Tween::Update() {
    Timeout += time::Delta();
    const float progress = IsFinished() ? 1.f : Timeout / Time;
    if (Transform) std::visit([&](const auto& kind) { kind.Apply(*Transform, progress); }, change);
}

}  // namespace KavoGame::Character::CharacterController
