#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/core/profile/profile_names.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace KavoGame::Weapon {
class Weapon;
}

namespace KavoGame::Character::CharacterController {

class HitEntity;
class Player;

enum class TargetType {
    Enemy,    ///< a living entity that is no friend of the shooter
    Default,  ///< anything else
    UseObject,
    None,
};

/// What a shot met.
struct CastResult {
    engine::Ref<engine::Object> TargetObject;
    /// The far end of the ray for a miss.
    engine::Vec3 HitPosition;
    CharacterController::TargetType TargetType = CharacterController::TargetType::None;
    /// Never the shooter.
    engine::Ref<CharacterController::HitEntity> HitEntity;
    engine::Vec3 HitVector;
};

/// Owns the crosshair, draws it to a target near its rest point, and casts the ray of every shot.
class TargetManager final : public engine::Component {
public:
    /// Empty when the scene has none.
    static engine::Ref<TargetManager> Instance() { return instance; }

    /// From the auto-aim target to the point on it that is aimed at, in the world.
    engine::Vec3 TargetLocalOffset() const;
    /// Both in screen pixels.
    engine::Vec3 RopeAimPosition() const { return ropeAimPosition; }
    engine::Vec3 CurrCrosshairPosition() const;

    void ResetThickness() { thickNess = cacheThickness; }
    void HelicopterThickness() { thickNess = thickNessHeli; }
    void DisableForTank();

    /// The ray of `Camera` through the crosshair's rest point.
    engine::Ray GetCameraScreenPointToRay() const;
    /// What the tank's camera has under the rest point.
    engine::Vec3 GetHitPointAnyCollider() const;
    /// The nearest hit of a ray or sphere that comes from behind `viewer`, which does not stand in its own way.
    static std::optional<engine::physics::Hit> CastPast(engine::Ref<HitEntity> viewer, const engine::Ray& ray,
                                                        float length, engine::LayerMask mask, float radius = 0.f);

    // A distance of 0 reaches as far as the camera sees. The next cast overwrites the result.

    const CastResult& CastWithRay(engine::Ref<HitEntity> owner, const engine::Ray& ray, float maxDistance = 0.f);
    /// From the owner's weapon hold to what is under the crosshair, as far as `customWeapon` reaches.
    const CastResult& ShootFromCamera(engine::Ref<HitEntity> owner, engine::Vec3 scatterVector,
                                      engine::Ref<KavoGame::Weapon::Weapon> customWeapon);
    /// Every shot starts at the owner's weapon hold, so neither the weapon nor the kind of shooter changes it.
    const CastResult& ShootFromCamera(engine::Ref<HitEntity> owner, engine::Vec3 scatterVector,
                                      engine::Vec3& shotDirVector, float maxShotDistance = 0.f,
                                      engine::Ref<KavoGame::Weapon::Weapon> customWeapon = nullptr,
                                      bool humanoidShoot = false);
    /// From the owner's weapon hold.
    const CastResult& ShootAt(engine::Ref<HitEntity> owner, engine::Vec3 direction, float maxShootDistance = 0.f);
    const CastResult& ShootFromAt(engine::Ref<HitEntity> owner, engine::Vec3 fromPos, engine::Vec3 direction,
                                  float maxShootDistance = 0.f);

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Camera> CameraTank;
    engine::Ref<Player> player;
    engine::LayerMask ShootingLayerMask;
    /// From a shooter's feet to its weapon.
    engine::Vec3 HumanoidWeaponHoldPosition{0.f, 1.f, 0.f};

    engine::Ref<engine::ui::Image> CrosshairImage;
    /// The rest point.
    engine::Ref<engine::Object> CrosshairStart;
    engine::Color CrosshairColor = engine::kWhite;
    bool HideCrosshair = false;

    /// Whether the crosshair shows the target at all, and whether by moving and by turning red.
    bool UseAutoAim = false;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::ui::Toggle> AutoAimToggle;
    engine::LayerMask layerAutoAim;
    /// Metres by which the search may miss a target: now, and in the helicopter.
    float thickNess = 0.f;
    float thickNessHeli = 0.f;
    /// Seconds between searches.
    float aimingUpdateRate = 0.5f;
    /// The share of its way that the crosshair covers, per second.
    float autoAimPositioningSpeed = 1.f;
    /// The point that is aimed at, along the target's own axes; the first mission has one of its own.
    engine::Vec3 autoAimOffset;
    engine::Vec3 autoAimOffsetMission;
    Shop::WeaponNameList weaponsWithoutAim = Shop::WeaponNameList::None;
    engine::Ref<engine::Object> AutoAimTarget;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool HasCrosshair() const { return CrosshairImage && CrosshairStart; }
    void FindAutoAimTarget();
    void UpdateCrosshair();
    engine::Vec3 WeaponHoldOf(const HitEntity& shooter) const;

    static inline engine::Ref<TargetManager> instance;
    static inline int chatacterLayerNumber = -1;

    CastResult castResult;
    float cacheThickness = 0.f;
    engine::Vec3 crosshairImagePosition;  // where the crosshair is heading
    engine::Vec3 ropeAimPosition;         // where it is
};

}  // namespace KavoGame::Character::CharacterController
