#include "content/art/people/machine/states.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/guns.h"
#include "content/art/people/motion/melee.h"
#include "game/npc_weapons/weapons/attack_assistants.h"

namespace content::people {

using namespace engine;

namespace {

constexpr int kNoMove = -2;
constexpr int kGuardMove = -1;
constexpr int kNoFirearm = -1;

Motion Guarding(MeleeGrip grip) {
    constexpr float kBounce = 0.014f;  // metres; the hands follow the body a little late
    return Strafing("Sideways", "Forward", kBounce, [&](const Stance& body, float phase) {
        return OnGuard(grip, body, kBounce * Crest(phase - 0.1f));
    });
}

/// Each hold has states of its own, and not a place in a blend, because the game forgets the weapon's type as soon as
/// the trigger is released, while the arms are still coming down.
void AddGunStates(StateLayer& arms, const GunHold& hold) {
    constexpr float kSnap = 0.06f;  // seconds
    constexpr float kRaise = 0.08f;
    constexpr float kLower = 0.35f;
    const Symbol raise{std::string{"Raise"} + hold.name};
    const Symbol aim{std::string{"Aim"} + hold.name};
    const Symbol shoot{std::string{"Shoot"} + hold.name};
    const Symbol reload{std::string{"Reload"} + hold.name};
    arms.Add(aim, Aim(hold));
    arms.Add(shoot, Shoot(hold)).SpeedFrom("ShootSpeed").With<KavoGame::Character::ShootingAssistant>();
    arms.Add(reload, Reload(hold));
    // A lowered gun comes up before it fires, or the first rocket would hit the ground. It then fires even if the
    // trigger has been released, so that the shortest click counts.
    arms.Add(raise, Raise(hold, kRaise + kSnap)).Then(shoot, kSnap);

    const auto first = static_cast<float>(hold.firstType);
    const auto last = static_cast<float>(hold.lastType);
    const Condition held = Above("RangedWeaponType", first - 1.f) && Below("RangedWeaponType", last + 1.f);
    arms.Link({aim, shoot, reload}, "Empty", Below("RangedWeaponType", first), kLower)
        .Link({aim, shoot, reload}, "Empty", Above("RangedWeaponType", last), kLower)
        .Link({"Empty"}, raise, held && On("RangedWeaponShoot"), kRaise)
        .Link({aim, reload}, shoot, held && On("RangedWeaponShoot"), kSnap)
        .Link({"Empty", aim, shoot}, reload, held && On("RangedWeaponRecharge"), 0.2f);
    arms["Empty"].To(aim, held && On("Strafe"), 0.12f);
    arms[aim].To("Empty", Off("Strafe"), kLower);
    // The gun fires for as long as the state lasts, so it is left at once, and the recoil plays on in the long fade.
    arms[shoot].To(aim, Off("RangedWeaponShoot"), 0.4f);
    arms[reload].To(aim, Off("RangedWeaponRecharge"), 0.2f);
}

/// The front kick, slowed down so that the foot arrives when the kick takes effect.
void AddSuperKick(StateLayer& body) {
    constexpr int kFrontKick = 103;
    constexpr float kContactPhase = 0.42f;
    constexpr float kSecondsToContact = 0.5f;
    const Clip& kick = std::ranges::find(MeleeMoves(), kFrontKick, &MeleeMove::code)->clip;
    NeedsFooting(body.Add("SuperKick", kick))
        .Speed(kick.Seconds() * kContactPhase / kSecondsToContact)
        .WithoutLooking()
        .FromAny(On("DoAbility"), 0.1f)
        .Then("Grounded", 0.25f);
}

}  // namespace

void AddMeleeStates(StateMachine& machine) {
    machine.Bools({"DoMelee"}).Int("Melee", kNoMove).Ints({"MeleeWeaponType"});
    machine.Float("FistsAttackSpeed", 1.f).Float("MeleeWeaponAttackSpeed", 1.f);
    StateLayer& body = machine.Base();

    const Motion guard = Blended(
        "MeleeWeaponType",
        {{0.f, Guarding(MeleeGrip::Fists)}, {1.f, Guarding(MeleeGrip::Knife)}, {2.f, Guarding(MeleeGrip::TwoHanded)}});
    NeedsFooting(body.Add("Guard", guard)).To("Grounded", Off("DoMelee"), 0.25f);
    body.Link(kFreeStates, "Guard", On("DoMelee") && Is("Melee", kGuardMove));

    for (const auto& [code, grip, striker, clip] : MeleeMoves()) {
        NeedsFooting(body.Add(clip.Name(), clip))
            .SpeedFrom(grip == MeleeGrip::Fists ? Symbol{"FistsAttackSpeed"} : Symbol{"MeleeWeaponAttackSpeed"})
            .WithoutLooking()
            .With<KavoGame::Weapon::MeleeHitAssistant>()
            .Then("Guard", 0.08f);
        const Condition asked = On("DoMelee") && Is("Melee", code);
        body.Link(kFreeStates, clip.Name(), asked, 0.09f).Link({"Guard"}, clip.Name(), asked, 0.06f);
    }
    AddSuperKick(body);
}

void AddGunLayer(StateMachine& machine) {
    machine.Int("RangedWeaponType", kNoFirearm)
        .Bools({"RangedWeaponShoot", "RangedWeaponRecharge"})
        .Float("ShootSpeed", 1.f);
    StateLayer& arms = machine.AddLayer(kBones[kSpine].name);
    arms.Add("Empty");
    for (const GunHold& hold : kGunHolds) AddGunStates(arms, hold);
}

}  // namespace content::people
