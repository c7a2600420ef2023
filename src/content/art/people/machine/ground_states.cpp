#include "content/art/people/machine/states.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/traversal.h"
#include "content/sound/sounds.h"
#include "game/core/sound/animation_sounds.h"

namespace content::people {

using namespace engine;
using Voice = KavoGame::GlobalComponent::PlaySoundOnAnimation;

namespace {

/// "Forward" is 0.5 for a walk, 1 for a run, and 3 for someone who flees.
Motion Locomotion() {
    const Clip shuffle = Shuffle();
    const Motion standing = Blended("Turn", {{-0.5f, shuffle}, {-0.1f, Idle()}, {0.1f, Idle()}, {0.5f, shuffle}});
    // The hero's fire trail listens to these events.
    const Clip run = Run().Event(0.1f, "DeActivateSprint").Event(0.6f, "DeActivateSprint");
    Clip sprint = Sprint();
    for (const float step : {0.1f, 0.6f}) sprint = sprint.Event(step, "ActivateSprint").Event(step, "ActivateTrail");
    const Motion running = Blended("Sprinting", {{0.f, run}, {1.f, sprint}});
    return Blended(
        "Forward",
        {{0.f, standing}, {0.15f, Stroll()}, {0.5f, Walk()}, {0.7f, Jog()}, {1.f, running}, {3.f, Sprint()}});
}

}  // namespace

State& NeedsFooting(State& state) {
    return state.To("Air", Off("OnGround"), 0.12f).To("Swim", On("IsOnWater"), 0.3f);
}

void AddGroundStates(StateMachine& machine) {
    machine.Floats({"Turn"})
        .Bools({"Crouch", "Sprint"})
        .Smoothed("Sprinting", "Sprint", 0.18f)
        .Triggers({"Die", "Reset"});
    StateLayer& body = machine.Base();

    // A melee attack sets "Strafe" too, and must not lose a frame to it. "Crouch" is stale while "Strafe" is set.
    const Condition aiming = On("Strafe") && Off("DoMelee");
    NeedsFooting(body.Add("Grounded", Locomotion()))
        .To("Strafe", aiming)
        .To("Crouch", On("Crouch") && Off("Strafe"), 0.22f);
    NeedsFooting(body.Add("Strafe", Strafing("Sideways", "Forward", 0.002f))).To("Grounded", Off("Strafe"), 0.2f);
    NeedsFooting(body.Add("Crouch", Blended("Forward", {{0.f, CrouchIdle()}, {0.4f, CrouchWalk()}})))
        .To("Strafe", aiming, 0.2f)
        .To("StandUp", Off("Crouch"), 0.5f);
    // Passed through in one frame, for its event.
    body.Add("StandUp", Clip{"StandUp"}.Event(0.f, "PreventStandingInLowHeadroom")).To("Grounded", {}, 0.25f);

    body.Add("Swim", Blended("Forward", {{0.f, TreadWater()}, {0.8f, Swim()}}))
        .WithoutLooking()
        .With<Voice>(ClipOf(Sound::Splash))
        .To("Air", Off("OnGround"), 0.25f)
        .To("Grounded", Off("IsOnWater"), 0.3f);
    body.Add("Death", Death())
        .FromAny(On("Die"), 0.1f)
        .YieldsOnlyTo({})
        .WithoutLooking()
        .With<Voice>(ClipOf(Sound::BodyFall))
        .To("Grounded", On("Reset"));
}

}  // namespace content::people
