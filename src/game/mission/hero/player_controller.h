#pragma once

#include "engine/scene/object.h"

namespace game {

/// The hero's form.
enum class PlayerEnum { Robot, Eagle, Car };
enum class PlayerState { Idle, Skill, Transforming, Die };

/// The hero of the missions, on the player's object.
class PlayerController final : public engine::Component {
public:
    static inline engine::Ref<PlayerController> instance;

    // Every humanoid's body reads these three, also in a scene without a hero.
    static PlayerEnum Form() { return instance ? instance->playerEnum : PlayerEnum::Robot; }
    static float SprintFactor() { return instance ? instance->speedSprint : 1.f; }
    static bool IsFiring() { return instance && instance->_isFiring; }

    PlayerEnum playerEnum = PlayerEnum::Robot;
    /// Scales all root motion.
    float speedSprint = 1.f;
    bool _isFiring = false;
    PlayerState playerState = PlayerState::Idle;
    bool _isWin = false;
    /// As of the start of this frame.
    engine::Vec3 position;

private:
    void OnCreate() override {
        if (!instance) instance = *this;
    }
    void OnFrame() override { position = Self().Position(); }
};

}  // namespace game
