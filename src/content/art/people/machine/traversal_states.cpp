/*
 * Adds the states of falling, landing, climbing, vaulting and rope flight to the body layer. Falls
 * and rope flights end in a state picked by what the person meets, through links whose order gives
 * their precedence. Vaults are begun by a trigger and run to a fixed phase instead.
 */
#include "content/art/people/machine/states.h"
#include "content/art/people/motion/traversal.h"
#include "content/sound/sounds.h"
#include "game/core/sound/animation_sounds.h"

namespace content::people {

using namespace engine;
using KavoGame::GlobalComponent::TypeOfSound;
using Sounding = game::PlaySoundTypeOnAnimation;
using Voice = KavoGame::GlobalComponent::PlaySoundOnAnimation;

void AddAirStates(StateMachine& machine) {
    constexpr float kHardFall = -7.f;  // metres a second; a step off a kerb is no occasion for a pose
    machine.Floats({"Jump", "JumpLeg"}).Smoothed("Rising", "Jump", 0.05f).Bools({"Gliding", "UseSuperheroLandings"});
    StateLayer& body = machine.Base();

    body.Add("Air", Airborne("Rising", "JumpLeg")).With<Voice>(ClipOf(Sound::Jump));
    body.Add("Glide", Glide()).WithoutLooking();
    const std::vector<Symbol> falling{"Air", "Glide"};
    // The order matters, since the condition of plain "Land" also holds whenever one of the two
    // above it does. With superhero landings in use, touching down on dry ground at -9 gives
    // "HeroLand", and at -5 "Land". The test reads "Jump" itself, because the smoothed "Rising"
    // lags behind it.
    body.Link(falling, "Swim", On("OnGround") && On("IsOnWater"), 0.25f)
        .Link(falling, "HeroLand", On("OnGround") && On("UseSuperheroLandings") && Below("Jump", kHardFall), 0.06f)
        .Link(falling, "Land", On("OnGround"), 0.06f)
        .Link(falling, "WallClimb", On("NearWall"));
    body["Air"].To("Glide", On("Gliding"), 0.4f);
    body["Glide"].To("Air", Off("Gliding"), 0.25f);

    // Someone who is steering runs out of a landing early.
    NeedsFooting(body.Add("Land", Land())).To("Grounded", On("IsMoving") && After(0.2f)).Then("Grounded");
    // Someone standing still holds the pose to 0.6 of the clip, while someone moving may leave it
    // at 0.4.
    NeedsFooting(body.Add("HeroLand", HeroLand()))
        .WithoutLooking()
        .To("Grounded", On("IsMoving") && After(0.4f), 0.2f)
        .To("Grounded", After(0.6f), 0.25f);
    body["Land"].With<Sounding>(TypeOfSound::NormalLanding);
    body["HeroLand"].With<Sounding>(TypeOfSound::HardLanding);

    body.Add("WallClimb", Climbing("Sideways", "Forward"))
        .WithoutLooking()
        .To("Land", On("OnGround"), 0.1f)
        .To("Air", Off("NearWall"));
}

void AddVaultStates(StateMachine& machine) {
    // The collider is off from one event to the other, so a vault has to reach the second.
    const auto add = [&](Symbol trigger, const Clip& clip) {
        // At a "Forward" of 0.5 the two clips mix evenly, which adds about 1.1 metres a second.
        // The extra 0.01 in the exit lets the closing event pass before the state ends.
        constexpr float kRunUp = 2.2f;  // metres a second that a runner keeps
        machine.Triggers({trigger})
            .Base()
            .Add(clip.Name(), Blended("Forward", {{0.f, clip}, {1.f, clip.Moving(kForward * kRunUp)}}))
            .FromAny(On(trigger), 0.1f)
            .YieldsOnlyTo({"Death"})
            .WithoutLooking()
            .To("Grounded", After(kVaultEndPhase + 0.01f));
    };
    add("ClimbLow", VaultLow());
    add("ClimbMedium", VaultMedium());
}

void AddRopeStates(StateMachine& machine) {
    machine.Bools({"Flying"}).Triggers({"ShootRopeFly", "ShootRopeDrag", "RopeFail"});
    StateLayer& body = machine.Base();

    body.Add("RopeShoot", RopeShoot()).FromAny(On("ShootRopeFly"), 0.08f);
    body.Add("RopeFly", RopeFly()).WithoutLooking();
    const std::vector<Symbol> onRope{"RopeShoot", "RopeFly"};
    // "Flying" has to be on by the time "RopeShoot" begins, or one of these links ends it at once.
    // "Air" comes last because it asks for nothing more than "Flying" being off.
    body.Link(onRope, "Grounded", Off("Flying") && On("OnGround"), 0.2f)
        .Link(onRope, "WallClimb", Off("Flying") && On("NearWall"))
        .Link(onRope, "Air", Off("Flying"), 0.25f);
    body["RopeShoot"].To("RopeFly", After(0.8f), 0.2f);

    body.Add("RopeDrag", RopeDrag()).FromAny(On("ShootRopeDrag"), 0.08f).Then("Grounded", 0.2f);
    body.Add("Fail", RopeFail()).FromAny(On("RopeFail"), 0.08f).Then("Grounded");
    for (const Symbol shot : {Symbol{"RopeShoot"}, Symbol{"RopeDrag"}, Symbol{"Fail"}})
        body[shot].With<Sounding>(TypeOfSound::RopeShoot);
}

}  // namespace content::people
