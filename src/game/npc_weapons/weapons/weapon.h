#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/ui/artwork.h"
#include "game/character/attack_state.h"
#include "game/character/hit_entity.h"
#include "game/core/profile/profile_names.h"

namespace engine {
class SoundSource;
}

namespace KavoGame::Weapon {

using Character::CharacterController::HitEntity;

/// Something to attack with, on a child object of whoever carries it. The carrier's `WeaponController` activates it and
/// listens to its events for as long as it is the current weapon.
class Weapon : public engine::Component {
public:
    using Clip = engine::Asset<engine::SoundClip>;
    using AttackEvent = engine::Delegate<Weapon&>;
    /// The weapon, the attacker if any, the victim, and the point and direction of the hit.
    using DamageEvent = engine::Delegate<Weapon&, engine::Ref<HitEntity>, HitEntity&, engine::Vec3, engine::Vec3>;

    /// Takes it up for the humanoid that it is under. The first time, this comes before its start.
    virtual void Init();

    /// At the crosshair, in a direction, and at a victim.
    virtual void Attack(engine::Ref<HitEntity> owner) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) = 0;
    virtual void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) = 0;

    bool IsOnCooldown() const;
    void SetWeaponOwner(engine::Ref<HitEntity> newOwner) { BaseHuman = newOwner; }

    /// Silent when the source or the clip is missing.
    static void PlaySound(engine::Ref<engine::SoundSource> audioSource, const Clip& audioClip);
    void PlayAttackSound(engine::Ref<engine::SoundSource> audioSource) const { PlaySound(audioSource, SoundAttack); }
    void PlayHitSound(engine::Vec3 hitPosition) const;

    KavoGame::Weapon::WeaponType WeaponType = KavoGame::Weapon::WeaponType::Ranged;
    /// None for the bare fists.
    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
    std::string Name;
    /// Metres; left at 0 it becomes 1 for a melee weapon, and as far as the camera sees for any other.
    float AttackDistance = 0.f;
    /// Of one pellet, one blow or one blast, and the seconds between attacks. Left at 0, each becomes 1.
    float Damage = 0.f;
    HitEntity::DamageType WeaponDamageType = HitEntity::DamageType::Bullet;
    float AttackDelay = 0.f;

    Clip SoundAttack;
    Clip SoundHit;
    /// Shown where it wounds.
    engine::Template HitEffect;
    /// For the weapon slot of the HUD.
    engine::ui::Artwork image;
    engine::Ref<HitEntity> BaseHuman;
    /// Its visible models.
    std::vector<engine::Ref<engine::Object>> WeaponObjects;
    /// Added to what the carrier looks at while it aims.
    engine::Vec2 AimOffset;

    /// Once for each attack, and once for each hit on an enemy. A firearm leaves the damage to the listener.
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

protected:
    void OnStart() override;

    float lastAttackTime = 0.f;
};

}  // namespace KavoGame::Weapon
