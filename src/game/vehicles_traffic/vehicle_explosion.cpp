/*
 * Sets off one blast and puts it back in the pool. Init looks up the colliders in range and passes
 * each to Blast, which loosens props, lets Hurt decide on damage and pushes bodies. The ignored
 * objects change layer just for that search and its rays, and have their own back before the
 * effect is shown.
 */
#include "game/vehicles_traffic/vehicle_explosion.h"

#include <vector>

#include "engine/physics/physics.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/human.h"
#include "game/core/pool/pool_manager.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace KavoGame::Vehicle {

using namespace engine;
using namespace Character::CharacterController;
using GlobalComponent::PoolManager;

namespace {

/// Takes objects out of the way of queries for as long as it lives.
class Unseen {
public:
    explicit Unseen(std::span<const Ref<Object>> hidden) : objects(hidden) {
        for (const Ref<Object> object : objects) {
            oldLayersList.push_back(object->Layer());
            object->SetLayer(layers::kIgnoredByRays);
        }
    }
    ~Unseen() {
        for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetLayer(oldLayersList[i]);
    }

private:
    // Not a copy: the caller's list must stay alive and unchanged until the destructor has run.
    std::span<const Ref<Object>> objects;
    std::vector<int> oldLayersList;
};

}  // namespace

void VehicleExplosion::Init(std::span<const Ref<Object>> ignored, Ref<HitEntity> initiator) {
    {
        const Unseen unseen{ignored};
        // Damage is MaxDamage divided by metres, so it falls to MinDamage at the quotient of the
        // two: 100 / 20 gives 5 m.
        const float radius = CalculatedExplosionRange ? MaxDamage / MinDamage : ExplosionRange;
        const LayerMask mask = TargetManager::Instance()->ShootingLayerMask;
        for (const Ref<Collider> collider : physics::CollidersInSphere(Self().Position(), radius, mask)) {
            Blast(*collider, mask, initiator);
        }
    }

    PoolManager& pool = *PoolManager::Instance();
    // The blast leaves the scene at once: without its own effect it would be neither seen nor heard.
    if (const Ref<Object> effect = ExplosionFxPrefab ? pool.GetFromPool(ExplosionFxPrefab) : nullptr) {
        effect->SetPosition(Self().Position());
        pool.ReturnToPoolWithDelay(effect, ExplosionFxTime);
    }
    pool.ReturnToPool(*this);
}

void VehicleExplosion::Blast(Collider& collider, LayerMask mask, Ref<HitEntity> initiator) {
    if (const auto prop = collider.Self().Get<GlobalComponent::PseudoDynamicObject>()) {
        const Vec3 center = Self().Position();
        const Vec3 toProp = collider.WorldBounds().ClosestPoint(center) - center;
        if (physics::CastRay({center, toProp}, ExplosionRange, mask)) {
            // The push grows with the distance to the nearest point of the bounds and shrinks with
            // that to the prop's position: for 2 m and 4 m it is 2 * 100 / 4 = 50.
            prop->ReplaceOnDynamic(toProp * MaxDamage / Distance(prop->Self().Position(), center));
        }
    }
    if (const Ref<HitEntity> victim = collider.Self().Get<HitEntity>()) {
        // Leaves the method, so a disabled victim is spared the push below as well as the damage.
        if (!victim->IsEnabled()) return;
        Hurt(*victim, collider, mask, initiator);
    }
    if (const Ref<Body> body = collider.AttachedBody())
        body->AddExplosionForce(ExplosionForce, Self().Position(), ExplosionRange);
}

void VehicleExplosion::Hurt(HitEntity& victim, Collider& collider, LayerMask mask, Ref<HitEntity> initiator) {
    const Vec3 center = Self().Position();
    const Vec3 toVictim = collider.WorldBounds().ClosestPoint(center) - center;
    // The first hit need not be the victim itself: another HitEntity in front does not count as
    // cover, an object without one does.
    const auto first = physics::CastRay({center, toVictim}, ExplosionRange, mask);
    // A blast inside the victim's outline (a car standing askew has room in its corners) gives the ray no
    // direction, and would do no harm at all.
    const bool exposed = Near(toVictim, kZero) || (first && first->object->Get<HitEntity>());
    if (!exposed) return;

    const Vec3 position = collider.Self().Position();
    // Measured to the object's position, not to the nearest point: with MaxDamage at 100, 4 m
    // gives 25, just enough for the ragdoll, and 0.5 m gives 200.
    const float damage = MaxDamage / Distance(position, center);
    Human* const human = ChangeHumanOnRagdoll ? victim.As<Human>() : nullptr;
    if (human) human->IsCollisionDamage = true;
    victim.OnHit(DamageType::Explosion, initiator, damage, first ? first->object->Position() : position,
                 Normalized(toVictim));
    if (human && damage >= MinDamageToReplaceHumanOnRagdoll) {
        human->IsCollisionDamage = false;
        // IsDead() is asked after OnHit, so that a death from this very blow counts.
        human->ReplaceOnRagdoll(!human->IsDead(), false);
    }
}

}  // namespace KavoGame::Vehicle
