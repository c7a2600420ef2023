#pragma once

#include <memory>
#include <vector>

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
    class Tween {
    public:
        Tween(engine::Object& transform, float time, OnFinish onFinish)
            : Transform(transform), Time(time), callback(std::move(onFinish)) {}
        virtual ~Tween() = default;
        /// Advances by one step.
        virtual void Update() = 0;

        engine::Ref<engine::Object> Transform;
        float Time;           // seconds in all
        float Timeout = 0.f;  // seconds so far
        OnFinish callback;

    protected:
        /// Adds this step's time and answers the share of the way done.
        float Advance();
    };
    class TweenPos final : public Tween {
    public:
        TweenPos(engine::Object& transform, engine::Vec3 targetPos, float time, OnFinish onFinish)
            : Tween(transform, time, std::move(onFinish)), TargetPos(targetPos), StartPos(transform.Position()) {}
        void Update() override;

        engine::Vec3 TargetPos;
        engine::Vec3 StartPos;
    };
    class TweenRot final : public Tween {
    public:
        TweenRot(engine::Object& transform, engine::Quat targetRot, float time, OnFinish onFinish)
            : Tween(transform, time, std::move(onFinish)), TargetRot(targetRot), StartRot(transform.Rotation()) {}
        void Update() override;

        engine::Quat TargetRot;
        engine::Quat StartRot;
    };

    void OnCreate() override { instance = *this; }
    void OnStep() override;

    static inline engine::Ref<Tweener> instance;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<const Tween*> finishedTweens;  // those that arrived in this step
};

}  // namespace KavoGame::Character::CharacterController
