/*
 * Hangs ready-to-use weapons on a humanoid's root, turning rows of the arsenal into game
 * components. `ArmPlayer`, `ArmNpc` and `LendWeapon` all go through `AddWeapon`, which makes a
 * child object, adds the model, lets the `AddUse` overload for melee or firearms add the fitting
 * component, and then fills in what all weapons share. A `Skill` scales the same row for the
 * player or for an NPC. The model has to be there before the component, because the minigun looks
 * up its barrels in it.
 */
#include "content/templates/weapons/armoury.h"

#include "content/art/effects/effects.h"
#include "content/art/people/motion/melee.h"
#include "content/layers.h"
#include "content/templates/weapons/arsenal.h"
#include "content/templates/weapons/shots.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/npc_weapons/weapons/bone_follower.h"
#include "game/npc_weapons/weapons/laser_tracer.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/shop/player_store_profile.h"

namespace content::weapons {

using namespace engine;
using namespace KavoGame::Weapon;

namespace {

/// What a weapon is worth in somebody's hands.
struct Skill {
    // Multiplies the damage of the weapon and a launcher's own hit damage. A pistol of 20 does 4
    // in the hands of an NPC, whose share is 0.2.
    float damageShare;
    /// Metres.
    float gunRange;
    /// Also where the player's projectiles cross the line of sight.
    float launcherRange;
    // Multiplies a firearm's `scatter`. For a pistol of 0.012 the player keeps 0.012 per metre,
    // which is 1.2 m at 100 m, while an NPC gets 0.012 * 25 = 0.3 m at the victim.
    float scatterFactor;
};

constexpr Skill kPlayerSkill{.damageShare = 1.f, .gunRange = 100.f, .launcherRange = 20.f, .scatterFactor = 1.f};
// A shot at a victim strays by metres at the victim, and not for each metre of range.
constexpr Skill kNpcSkill{.damageShare = 0.2f, .gunRange = 14.f, .launcherRange = 20.f, .scatterFactor = 25.f};

constexpr float kArmsReach = 1.f;         // metres
constexpr float kStrikingRadius = 0.32f;  // generous, because nobody aims a punch

void HoldIn(people::Bone bone, Object& object, const Pose& pose = people::kGrip) {
    object.Add<BoneFollower>(people::kBones[bone].name, pose);
}

// Melee

MeleeDamageTrigger& MakeStriker(Object& object, Vec3 tip) {
    // `tip` is in the object's own space, and the capsule runs from the origin to it with a radius
    // to spare at both ends. With the tip 0.8 up, the height is 1.44 around a centre at 0.4, so it
    // spans -0.32 to 1.12. A zero tip leaves a ball of radius 0.32. Only `tip.y` sets the length,
    // so a weapon has to stand along y.
    object.SetLayer(layer::kCollisionSensor);
    Collider& volume = object.Add<CapsuleCollider>(kStrikingRadius, tip.y + 2.f * kStrikingRadius, tip / 2.f);
    // Disabled from the start, so that a weapon merely carried about strikes nobody.
    volume.SetTrigger(true).SetEnabled(false);
    auto& trigger = object.Add<MeleeDamageTrigger>();
    trigger.DamageTrigger = volume;
    return trigger;
}

/// The trigger of a bare hand or foot, which its moves share.
MeleeDamageTrigger& LimbStriker(people::Bone limb, Object& fists) {
    // The child is named after the bone, and that name is the key: a second move with the same
    // limb finds the child and gets its trigger, instead of a second volume on the same bone.
    const std::string name{people::kBones[limb].name.Text()};
    if (const Ref<Object> existing = fists.FindChild(name)) return *existing->Get<MeleeDamageTrigger>();
    Object& object = fists.AddChild(name);
    HoldIn(limb, object);
    return MakeStriker(object, kZero);
}

// The skill goes unused here, but the parameter has to stay, because `AddWeapon` calls both
// overloads with the same arguments. The damage share is applied there.
Weapon& AddUse(Object& object, const WeaponKind& kind, const Melee& melee, const Skill&) {
    auto& weapon = object.Add<MeleeWeapon>();
    weapon.WeaponType = WeaponType::Melee;
    weapon.WeaponDamageType = HitEntity::DamageType::MeleeHit;
    weapon.MeleeType = melee.grip;
    weapon.AttackDistance = kArmsReach;
    weapon.SoundHit = ClipOf(melee.hit);
    weapon.HitEffect = melee.hit == Sound::BladeHit ? effects::BodyHit() : effects::PunchHit();

    const bool bare = melee.grip == MeleeWeaponType::Hand;
    // One blade volume is made before the loop and shared by all moves. For bare hands it stays
    // null, and each move takes the striker of its own limb.
    MeleeDamageTrigger* const blade = bare ? nullptr : &MakeStriker(object.AddChild("Blade"), TipOf(kind));
    for (const people::MeleeMove& move : people::MeleeMoves()) {
        // Two different enums are compared by number, so their members must keep equal values. If
        // one were reordered, this would still compile and pick the wrong moves.
        if (static_cast<int>(move.grip) != static_cast<int>(melee.grip)) continue;
        weapon.MeleeAnimations.push_back({static_cast<MeleeAttackState>(move.code),
                                          bare ? &LimbStriker(move.striker, object) : blade, move.clip.Seconds()});
    }
    return weapon;
}

// Firearms

RangedWeapon& AddBulletGun(Object& object, RangedWeaponType type) {
    if (type != RangedWeaponType::Minigun) return object.Add<RangedWeapon>();
    auto& minigun = object.Add<MinigunRangedWeapon>();
    // Found only if `AddModel` has already built the model under this object.
    minigun.RotatedObject = object.FindChild("Model/Barrels");
    minigun.RotateToShooting = 20.f;
    minigun.CrankingCounter = 25.f;
    return minigun;
}

RangedWeapon& AddEnergyGun(Object& object, const Template& trace) {
    auto& gun = object.Add<RangedWeapon>();
    gun.WeaponDamageType = HitEntity::DamageType::Energy;
    gun.Tracer = trace;
    return gun;
}

RangedWeapon& AddBeamGun(Object& object, const Template& line, float crackle, float seconds) {
    // The flash at the gun goes in as its trace, while `LaserTracer` draws the line itself.
    RangedWeapon& gun = AddEnergyGun(object, BeamFlash());
    auto& tracer = object.Add<LaserTracer>();
    tracer.LaserPrefab = line;
    tracer.SegmentLength = 2.f;
    tracer.LaserScatter = crackle;
    tracer.LifeTime = seconds;
    return gun;
}

RangedWeapon& AddLauncher(Object& object, const Template& projectile, float speed, float curve, const Skill& skill) {
    auto& launcher = object.Add<RangeWeaponProjectile>();
    launcher.WeaponDamageType = HitEntity::DamageType::Explosion;
    launcher.Projectile = projectile;
    // Scales the value the component comes with, so this has to multiply and not assign.
    launcher.ProjectileHitDamage *= skill.damageShare;
    launcher.AttackDistance = skill.launcherRange;
    // Mass times speed over one step is the force that brings the projectile to `speed` within
    // that step; dividing by the range leaves a force per metre of it. For a rocket at 38 m/s and
    // 20 m that is 1.9 * mass / step.
    launcher.ProjectileSpeedRate = speed * kProjectileMass / (time::kDefaultStep * skill.launcherRange);
    launcher.CurveRate = curve;
    return launcher;
}

// Every shot but a bullet returns from inside the switch. A bullet leaves it, because there the
// weapon's type still decides between the minigun and a plain gun.
RangedWeapon& AddAction(Object& object, const Firearm& firearm, const Skill& skill) {
    switch (firearm.shot) {
        case Shot::Bolt: return AddEnergyGun(object, BoltTrace());
        case Shot::Beam: return AddBeamGun(object, effects::LaserLine(), 0.08f, 0.12f);
        case Shot::Rail: return AddBeamGun(object, effects::RailLine(), 0.f, 0.3f);
        case Shot::Grenade: return AddLauncher(object, GrenadeProjectile(), 28.f, 0.12f, skill);
        case Shot::Rocket: return AddLauncher(object, RocketProjectile(), 38.f, 0.f, skill);
        case Shot::Fireball: return AddLauncher(object, FireballProjectile(), 32.f, 0.f, skill);
        case Shot::Bullet: break;
    }
    RangedWeapon& gun = AddBulletGun(object, firearm.type);
    gun.Tracer = BulletTrace();
    return gun;
}

Weapon& AddUse(Object& object, const WeaponKind& kind, const Firearm& firearm, const Skill& skill) {
    RangedWeapon& gun = AddAction(object, firearm, skill);
    gun.RangedWeaponType = firearm.type;
    // True for the rocket launcher and the fire launcher, which share this type. The grenade
    // launcher has the type `Launcher` and does not count.
    gun.BigGun = firearm.type == RangedWeaponType::RocketLauncher;
    gun.Muzzle = object.AddChild(RangedWeapon::MuzzleName, TipOf(kind));
    // `AddLauncher` has already set a distance, and that one is kept; a distance still at zero
    // becomes `gunRange`.
    if (gun.AttackDistance == 0.f) gun.AttackDistance = skill.gunRange;
    gun.ScatterLevel = firearm.scatter * skill.scatterFactor;
    gun.FireKickPower = firearm.kick;
    gun.ShootAlarmRange = 25.f;
    gun.AmmoCartridgeCapacity = firearm.cartridge;
    gun.AmmoInCartridgeCount = gun.AmmoOutOfCartridgeCount = 0;
    gun.RechargeDelay = firearm.reloadSeconds;
    gun.RechargeSound = ClipOf(firearm.reload);
    gun.SoundHit = ClipOf(Sound::BulletHit);
    gun.HitEffect = effects::BodyHit();
    gun.RicochetEffect = firearm.shot == Shot::Bullet ? Ricochet() : effects::Sparks();
    gun.WaterEffect = WaterSpout();
    return gun;
}

// Any weapon

Weapon& AddWeapon(Object& root, const WeaponKind& kind, const Skill& skill) {
    // Still inactive when it is returned, with all its fields set.
    Object& object = root.AddChild(std::string{kind.ObjectName()}).SetActive(false);
    std::vector<Ref<Object>> models;
    // The fists have no model and follow no bone as a whole; their strikers follow the limbs one
    // by one.
    if (kind.name != WeaponNameList::None) {
        HoldIn(people::kRightHand, object);
        models = {AddModel(kind, object)};
    }
    // The variant's content picks the overload. The return type must be spelled out, since a
    // deduced one would drop the reference and return a copy of the weapon.
    Weapon& weapon = std::visit([&](const auto& use) -> Weapon& { return AddUse(object, kind, use, skill); }, kind.use);
    weapon.WeaponNameInList = kind.name;
    weapon.Name = kind.title;
    weapon.Damage = kind.damage * skill.damageShare;
    weapon.AttackDelay = kind.delay;
    weapon.SoundAttack = ClipOf(kind.attack);
    weapon.WeaponObjects = std::move(models);
    return weapon;
}

// A melee weapon fails the cast and comes back just as `AddWeapon` made it.
Weapon& AddEndlessWeapon(Object& root, WeaponNameList name, const Skill& skill) {
    Weapon& weapon = AddWeapon(root, KindOf(name), skill);
    if (auto* gun = weapon.As<RangedWeapon>()) {
        gun->IsFiniteAmmo = false;
        gun->AmmoOutOfCartridgeCount = gun->AmmoCartridgeCapacity;  // so that it never counts as empty
    }
    return weapon;
}

WeaponController& AddController(Object& root) {
    auto& controller = root.Add<WeaponController>();
    controller.AudioSource = root.Get<SoundSource>();
    return controller;
}

// The first gun of a calibre creates the container and later ones find it by name. The assault
// rifle and the carbine both name "Rifle", so they draw on one supply.
JointAmmoContainer& SharedAmmo(std::string_view calibre, Object& root) {
    for (const Ref<JointAmmoContainer> container : root.GetAll<JointAmmoContainer>()) {
        if (container->AmmoName == calibre) return *container;
    }
    auto& container = root.Add<JointAmmoContainer>();
    container.AmmoName = calibre;
    return container;
}

}  // namespace

WeaponController& ArmPlayer(Object& root) {
    WeaponController& controller = AddController(root);
    auto& record = root.Add<KavoGame::Shop::PlayerStoreProfile>();
    for (const WeaponKind& kind : Arsenal()) {
        Weapon& weapon = AddWeapon(root, kind, kPlayerSkill);
        weapon.image = IconOf(kind);
        // A gun without a calibre, such as the revolver, gets no shared container and counts its
        // own ammunition.
        if (const auto* firearm = std::get_if<Firearm>(&kind.use); firearm && !firearm->calibre.empty())
            weapon.As<RangedWeapon>()->AmmoContainer = SharedAmmo(firearm->calibre, root);
        if (kind.name == WeaponNameList::None) {
            controller.Weapons = {weapon};
        } else {
            record.WeaponsManager.push_back({kind.name, weapon});
        }
    }
    return controller;
}

WeaponController& ArmNpc(Object& root, WeaponNameList name) {
    WeaponController& controller = AddController(root);
    // None is skipped here, or the fists would be added twice. The named weapon has to go in
    // first, as the fists are the reserve behind it.
    if (name != WeaponNameList::None) controller.Weapons.emplace_back(AddEndlessWeapon(root, name, kNpcSkill));
    controller.Weapons.emplace_back(AddWeapon(root, KindOf(WeaponNameList::None), kNpcSkill));
    return controller;
}

// `ArmPlayer` must have run on this object, because the controller it added is used here.
Object& LendWeapon(Object& player, WeaponNameList name) {
    Weapon& weapon = AddEndlessWeapon(player, name, kPlayerSkill);
    player.Get<WeaponController>()->AddWeaponInList(weapon);
    return weapon.Self();
}

}  // namespace content::weapons
