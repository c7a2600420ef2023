/*
 * Finds what the crosshair is on and works out what a shot hits. One part runs by time: a
 * repeating search sets AutoAimTarget, and OnFrame moves and colours the crosshair after it. The
 * other part runs on call: the Shoot functions choose a start and a direction, and all of them end
 * in CastWithRay. The two meet in the crosshair image, since ShootFromCamera aims through the
 * place where it is now.
 */
#include "game/character/aiming/target_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/save/game_configration.h"
#include "game/npc_weapons/weapons/weapon.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

constexpr float kAimRange = 300.f;  // metres
constexpr Color kOnTarget{1.f, 0.f, 0.f, 1.f};

bool IsEnemyOf(const HitEntity& entity, Ref<HitEntity> shooter) {
    if (entity.IsDead()) return false;
    // Without a shooter each living entity counts as an enemy, and with one, whatever is not
    // Friendly does.
    return !shooter ||
           FactionsManager::Instance().GetRelations(shooter->Faction, entity.Faction) != Relations::Friendly;
}

}  // namespace

void TargetManager::OnCreate() {
    instance = this;
    chatacterLayerNumber = layers::Named("Character");
    cacheThickness = thickNess;
}

void TargetManager::OnStart() {
    castResult = {};
    if (!HasCrosshair()) {
        UseAutoAim = false;
        return;
    }
    if (!game::LevelManager::IsFreeMode() && game::GameConfigration::CurrentLevel() == 0)
        autoAimOffset = autoAimOffsetMission;
    crosshairImagePosition = CrosshairStart->Position();
    CallEvery("SlowUpdate", 0.f, aimingUpdateRate, [this] { FindAutoAimTarget(); });
}

void TargetManager::OnFrame() {
    if (!HasCrosshair()) return;
    // Works with last frame's goal, as UpdateCrosshair comes after it. At a speed of 5 and a frame
    // of 0.02 s it covers a tenth of the gap.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * time::Delta());
    if (UseAutoAim) CrosshairImage->Self().SetPosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::FindAutoAimTarget() {
    AutoAimTarget = nullptr;
    if (!IsEnabled()) return;
    // Past the player's own body, or the crosshair would turn red on the player.
    if (const auto hit = CastPast(player, GetCameraScreenPointToRay(), kAimRange, layerAutoAim, thickNess))
        AutoAimTarget = hit->object;
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (HideCrosshair) return;

    const bool onTarget = static_cast<bool>(AutoAimTarget);
    // Starts from the resting place each time, so that a lost target sends the crosshair back.
    crosshairImagePosition = CrosshairStart->Position();
    if (onTarget && MoveCrosshair) {
        const Vec3 seenAt = Camera->WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset());
        crosshairImagePosition = {seenAt.x, seenAt.y, 0.f};
    }
    CrosshairImage->color = onTarget && ColorCrosshair && UseAutoAim ? kOnTarget : CrosshairColor;
}

Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->DirectionToWorld(autoAimOffset) : kZero;
}

Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage->Self().Position();
}

void TargetManager::DisableForTank() {
    crosshairImagePosition = CrosshairStart->Position();
    CrosshairImage->color = CrosshairColor;
    SetEnabled(false);
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    // Uses the resting place and not the moved image, or the search would follow its own result.
    return Camera->RayThroughScreen(Vec2{CrosshairStart->Position()});
}

Vec3 TargetManager::GetHitPointAnyCollider() const {
    const Ray ray = CameraTank->RayThroughScreen(Vec2{CrosshairStart->Position()});
    const auto hit = physics::CastRay(ray, kAimRange, layerAutoAim);
    return hit ? hit->point : ray.At(kAimRange);
}

std::optional<physics::Hit> TargetManager::CastPast(Ref<HitEntity> viewer, const Ray& ray, float length, LayerMask mask,
                                                    float radius) {
    const physics::Hits hits = radius > 0.f ? physics::CastSphereThrough(ray, radius, length, mask)
                                            : physics::CastRayThrough(ray, length, mask);
    for (const physics::Hit& hit : hits) {
        // Parts of the viewer count as the viewer; without one the first hit is taken.
        if (!viewer || !hit.object->IsInside(viewer->Self())) return hit;
    }
    return std::nullopt;
}

// The result is a reference to the one shared castResult, which the next cast overwrites: copy
// what must last.
const CastResult& TargetManager::CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance) {
    // A length of 0 or less stands for as far as the camera sees.
    if (maxDistance <= 0.f) maxDistance = Camera->farClip;
    castResult = {.HitPosition = ray.At(maxDistance), .HitVector = Normalized(ray.direction)};
    const auto hit = physics::CastRay(ray, maxDistance, ShootingLayerMask);
    if (!hit) return castResult;

    castResult.TargetObject = hit->object;
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit->point;
    if (const Ref<HitEntity> entity = hit->object->Get<HitEntity>(); entity && entity != owner) {
        castResult.HitEntity = entity;
        // A friend or a dead entity is still reported as HitEntity, but its type stays Default.
        // The owner itself is not reported as one.
        if (IsEnemyOf(*entity, owner)) castResult.TargetType = TargetType::Enemy;
    }
    return castResult;
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector,
                                                 Ref<KavoGame::Weapon::Weapon> customWeapon) {
    Vec3 direction;
    return ShootFromCamera(owner, scatterVector, direction, customWeapon ? customWeapon->AttackDistance : 0.f,
                           customWeapon, false);
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector, Vec3& shotDirVector,
                                                 float maxShotDistance,
                                                 [[maybe_unused]] Ref<KavoGame::Weapon::Weapon> customWeapon,
                                                 [[maybe_unused]] bool humanoidShoot) {
    // Two casts are needed, because the camera and the weapon are in different places: the first
    // finds the point under the crosshair, the second flies from the weapon towards it and may hit
    // something sooner.
    const Ray sight = Camera->RayThroughScreen(Vec2{CurrCrosshairPosition()});
    const auto seen = CastPast(owner, sight, Camera->farClip, ShootingLayerMask);  // or it aims at the shooter's back
    const Vec3 aimPoint = seen ? seen->point : sight.At(Camera->farClip);
    const Vec3 start = WeaponHoldOf(*owner);
    // Scatter is added to a unit vector, so it bends the shot by the same angle near and far: 0.1
    // sideways is about 6 degrees.
    shotDirVector = Normalized(Normalized(aimPoint - start) + scatterVector);
    return CastWithRay(owner, {start, shotDirVector}, maxShotDistance);
}

const CastResult& TargetManager::ShootAt(Ref<HitEntity> owner, Vec3 direction, float maxShootDistance) {
    return CastWithRay(owner, {WeaponHoldOf(*owner), direction}, maxShootDistance);
}

const CastResult& TargetManager::ShootFromAt(Ref<HitEntity> owner, Vec3 fromPos, Vec3 direction,
                                             float maxShootDistance) {
    // The owner may be null here, since no weapon position is read from it.
    return CastWithRay(owner, {fromPos, direction}, maxShootDistance);
}

Vec3 TargetManager::WeaponHoldOf(const HitEntity& shooter) const {
    // The offset is added along the world axes and does not turn with the shooter.
    return shooter.Self().Position() + HumanoidWeaponHoldPosition;
}

}  // namespace KavoGame::Character::CharacterController
