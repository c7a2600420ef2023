/*
 * Turns key presses into an animator integer, and the animator's events into effects that are
 * shown or hidden. The tag of the current state decides what a frame does: "BTN" clears the attack
 * and the effects, "NOR" listens for keys, and other tags leave both alone. The late frame moves
 * the effects to their bones, shown or not.
 */
#include "game/mission/hero/partical_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace game {

using namespace engine;

namespace {

void Show(std::initializer_list<Ref<Object>> effects, bool shown) {
    for (const Ref<Object> effect : effects) {
        if (effect) effect->SetActive(shown);
    }
}

void Follow(Ref<Object> effect, Ref<Object> leader) {
    if (effect && leader) effect->SetPosition(leader->Position());
}

}  // namespace

ParticalController::ParticalController() {
    Listen("ActiveElectricAttack", &ParticalController::ActiveElectricAttack);
    Listen("ActiveElecticHandAttack", &ParticalController::ActiveElecticHandAttack);
    Listen("ActiveWaterAttck", &ParticalController::ActiveWaterAttck);
    Listen("ActiveBlackMagic", &ParticalController::ActiveBlackMagic);
    Listen("DeActiveElectricAttack", &ParticalController::DeActiveElectricAttack);
    Listen("DeActiveWaterAttck", &ParticalController::DeActiveWaterAttck);
    Listen("DeActiveBlackMagic", &ParticalController::DeActiveBlackMagic);
}

void ParticalController::OnStart() {
    anim = Self().Get<Animator>();
}

void ParticalController::OnFrame() {
    const Symbol tag = anim->Current().tag;
    if (tag == Symbol{"BTN"}) {
        // Without this the integer would still hold the last attack when a "NOR" state returns.
        anim->SetInt("Attack", 0);
        HideAll();
    } else if (tag == Symbol{"NOR"}) {
        int attack = 1;
        // A sends 1, S 2 and D 3. The first match returns, so A and D pressed in one frame send 1.
        for (const Key key : {Key::A, Key::S, Key::D}) {
            if (input::WasPressed(key)) return anim->SetInt("Attack", attack);
            ++attack;
        }
    }
}

void ParticalController::OnLateFrame() {
    Follow(ElectricLeftHand, LeftHand);
    Follow(ElectricRightHand, RightHand);
    Follow(ElectricEffectMain, Body);
    Follow(WaterMainEffect, Body);
    // This one stays at the hand, not the body. Like the others it takes only the position and
    // keeps its own rotation.
    Follow(BlackMagicMainEffect, RightHand);
}

void ParticalController::ActiveElectricAttack() {
    Show({ElectricEffectMain}, true);
}

void ParticalController::ActiveElecticHandAttack() {
    Show({ElectricLeftHand, ElectricRightHand}, true);
}

void ParticalController::ActiveWaterAttck() {
    Show({WaterMainEffect}, true);
}

void ParticalController::ActiveBlackMagic() {
    Show({BlackMagicMainEffect}, true);
}

void ParticalController::DeActiveElectricAttack() {
    // Undoes both electric events, the body's and the hands'.
    Show({ElectricEffectMain, ElectricLeftHand, ElectricRightHand}, false);
}

void ParticalController::DeActiveWaterAttck() {
    Show({WaterMainEffect}, false);
}

void ParticalController::DeActiveBlackMagic() {
    Show({BlackMagicMainEffect}, false);
}

void ParticalController::HideAll() {
    DeActiveElectricAttack();
    DeActiveWaterAttck();
    DeActiveBlackMagic();
}

}  // namespace game
