#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// Three elemental attacks on the keys A, S and D. The animator's events switch their effects, which follow the body.
class ParticalController final : public engine::Component {
public:
    ParticalController();

    /// Any of these may be empty.
    engine::Ref<engine::Object> RightHand, LeftHand, Body;
    engine::Ref<engine::Object> ElectricEffectMain, ElectricLeftHand, ElectricRightHand;
    engine::Ref<engine::Object> WaterMainEffect, BlackMagicMainEffect;

private:
    void OnEnable() override { HideAll(); }
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ActiveElectricAttack();
    void ActiveElecticHandAttack();
    void ActiveWaterAttck();
    void ActiveBlackMagic();
    void DeActiveElectricAttack();
    void DeActiveWaterAttck();
    void DeActiveBlackMagic();
    void HideAll();

    engine::Ref<engine::Animator> anim;
};

}  // namespace game
