#pragma once

#include <variant>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace KavoGame::Character::CharacterController {

/// Moves and turns objects at an even pace in the fixed step, so that bodies keep time with the simulation. Of two
/// tweens on one object the later has the last word. One whose object is destroyed runs out all the same.
class Tweener final : public engine::Component {
public:
    /// Called in the step that arrives. It must not start a tween.
    using OnFinish = engine::Delegate<>;

    /// Made on first use in a scene that has none.
    static Tweener& Instance();

    void MoveTo(engine::Object& trans, engine::Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(engine::Object& trans, engine::Quat rot, float time, OnFinish onFinish = {});

private:
    struct TweenPos {
        void Apply(engine::Object& object, float t) const { object.SetPosition(engine::Lerp(StartPos, TargetPos, t)); }
        engine::Vec3 StartPos, TargetPos;
    };
    struct TweenRot {
        void Apply(engine::Object& object, float t) const { object.SetRotation(engine::Slerp(StartRot, TargetRot, t)); }
        engine::Quat StartRot, TargetRot;
    };
    struct Tween {
        void Update();
        bool IsFinished() const { return Timeout >= Time; }

        engine::Ref<engine::Object> Transform;
        std::variant<TweenPos, TweenRot> change;
        float Time = 0.f;     // seconds in all
        float Timeout = 0.f;  // seconds so far
        OnFinish callback;
    };

    void OnCreate() override { instance = *this; }
    void OnStep() override;

    static inline engine::Ref<Tweener> instance;
    std::vector<Tween> tweens;
    std::vector<const Tween*> finishedTweens;  // those that arrived in this step
};

}  // namespace KavoGame::Character::CharacterController
