/*
 * Moves its object to a bone's world pose, with an offset, each late frame.
 */
#include "game/npc_weapons/weapons/bone_follower.h"

#include "engine/animation/animator.h"

namespace KavoGame::Weapon {

using namespace engine;

void BoneFollower::OnEnable() {
    animator = Self().GetInParents<Animator>();
    // Places it at once, without waiting for the next late frame.
    OnLateFrame();
}

void BoneFollower::OnLateFrame() {
    if (const Ref<Object> joint = animator ? animator->Bone(bone) : nullptr)
        Self().SetLocalPose((joint->WorldPose() * offset).RelativeTo(Self().Parent()->WorldPose()));
}

}  // namespace KavoGame::Weapon
