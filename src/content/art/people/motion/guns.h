#pragma once

#include "engine/animation/clip.h"

namespace content::people {

/// A way of carrying a firearm, whose grip is in the right hand with the barrel straight ahead; see `kGrip`.
struct GunHold {
    const char* name;
    /// The values of the animator's "RangedWeaponType" that are carried so.
    int firstType;
    int lastType;
    /// The grip, in the model's space.
    engine::Vec3 grip;
    /// In the gun's own space: where the left hand steadies it, and where it loads it.
    engine::Vec3 support;
    engine::Vec3 breech;
    /// Degrees that the chest turns to the right.
    float blading;
    /// The recoil: metres back, and degrees up.
    float kick;
    float climb;
};

inline constexpr GunHold kGunHolds[] = {
    {"Pistol", 0, 1, {0.06f, 1.49f, 0.66f}, {-0.04f, -0.03f, 0.f}, {0.f, -0.11f, 0.f}, 8.f, 0.06f, 16.f},
    {"Shotgun", 2, 2, {0.15f, 1.36f, 0.32f}, {0.f, 0.02f, 0.3f}, {0.f, 0.f, 0.12f}, 40.f, 0.1f, 12.f},
    {"Rifle", 3, 6, {0.14f, 1.39f, 0.33f}, {0.f, 0.02f, 0.27f}, {0.f, -0.09f, 0.13f}, 38.f, 0.035f, 2.5f},
    {"Rocket", 7, 7, {0.22f, 1.43f, 0.33f}, {0.f, 0.f, 0.2f}, {-0.03f, 0.12f, 0.3f}, 34.f, 0.11f, 8.f},
    {"Minigun", 8, 8, {0.22f, 1.04f, 0.12f}, {-0.02f, 0.14f, 0.26f}, {-0.1f, 0.f, 0.14f}, 40.f, 0.025f, 1.5f},
};

/// These are for the spine and what hangs from it.
engine::Clip Aim(const GunHold& hold);
/// The aim, held once for that long: the fade into it lifts the gun.
engine::Clip Raise(const GunHold& hold, float seconds);
/// One shot in one second: play it as many times faster as the gun fires.
engine::Clip Shoot(const GunHold& hold);
engine::Clip Reload(const GunHold& hold);

}  // namespace content::people
