/*
 * Supplies what blades and firearms share: fallback stats, the link to the carrier, the cooldown
 * test and the sounds.
 */
#include "game/npc_weapons/weapons/weapon.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/character/human.h"
#include "game/core/sound/point_sound_manager.h"

namespace KavoGame::Weapon {

using namespace engine;

void Weapon::OnStart() {
    // The reach follows the value that `WeaponType` holds now; changing the type later leaves
    // `AttackDistance` as it is.
    if (AttackDistance <= 0.f)
        AttackDistance = WeaponType == KavoGame::Weapon::WeaponType::Melee ? 1.f : Camera::Main()->farClip;
    if (Damage <= 0.f) Damage = 1.f;
    if (AttackDelay <= 0.f) AttackDelay = 1.f;
}

void Weapon::Init() {
    BaseHuman = Self().GetInParents<Character::CharacterController::Human>();
}

bool Weapon::IsOnCooldown() const {
    // After an attack at 10 s with a delay of 0.5, this is true at 10.4 s and false from 10.5 s.
    return time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::PlaySound(Ref<SoundSource> audioSource, const Clip& audioClip) {
    if (audioSource) audioSource->PlayOnce(audioClip);
}

void Weapon::PlayHitSound(Vec3 hitPosition) const {
    if (!SoundHit) return;
    if (const auto sounds = GlobalComponent::PointSoundManager::Instance())
        sounds->Play3DSoundOnPoint(hitPosition, SoundHit);
}

}  // namespace KavoGame::Weapon
