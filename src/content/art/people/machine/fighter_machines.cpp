/*
 * Builds the state machines of five kinds of enemy out of shared pieces. `AddChase` gives waiting,
 * chasing and recovering, `AddMove` hangs attacks on those states, and `AddSuffering` adds
 * flinching and death. The mind's parameters choose the state, and some clips act on the person in
 * turn: they stop or release its navigation agent, switch off its collider, and show or hide child
 * objects. An object that plays such clips has to carry those components.
 */
#include "content/art/people/machine/fighter_machines.h"

#include "content/art/people/machine/walker_machines.h"
#include "content/art/people/motion/fighters.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/guns.h"
#include "content/art/people/motion/melee.h"
#include "content/sound/sounds.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/core/sound/animation_sounds.h"
#include "game/mission/enemies/melee_enemies.h"

namespace content::people {
namespace {

using namespace engine;
using game::Chaser;
using Voice = KavoGame::GlobalComponent::PlaySoundOnAnimation;

constexpr float kSnap = 0.05f;      // seconds
constexpr float kBlowSpeed = 0.8f;  // times a person's, so that a blow can be seen coming
constexpr const GunHold& kRifle = kGunHolds[2];

/// The minds never halt their agents, so the clips do: nobody slides along in the middle of a kick.
const Property& Footing() {
    // A clip sets this as a number: above 0.5 the agent goes on, at 0.5 or below it stops. The
    // agent is fetched without a check, so the person must have one.
    static const Property kFooting{"walks",
                                   [](Object& person, float walks) {
                                       NavigationAgent& agent = *person.Get<NavigationAgent>();
                                       walks > 0.5f ? agent.Resume() : agent.Stop();
                                   },
                                   {}};
    return kFooting;
}

Clip Afoot(const Clip& clip) {
    return clip.Hold(Footing(), 1.f);
}

Clip Rooted(const Clip& clip) {
    return clip.Hold(Footing(), 0.f);
}

Property Shown(std::string child) {
    return {"shown", [](Object& it, float shown) { it.SetActive(shown > 0.5f); }, std::move(child)};
}

/// One that is beaten or webbed stays lying, and must not go on stopping people and shots.
Clip LastingDeath() {
    const auto setSolid = [](Object& person, float solid) { person.Get<Collider>()->SetEnabled(solid > 0.f); };
    return MarkedDeath().Hold({"solid", setSolid, {}}, 0.f);
}

// `afterFlinch` has to name a state of the same machine. "Dead" yields to nothing, so a later hit
// cannot raise the body.
void AddSuffering(StateMachine& machine, const Clip& flinch, Symbol afterFlinch, const Clip& death = LastingDeath(),
                  const Asset<SoundClip>& cry = ClipOf(Sound::ManHurt)) {
    machine.Bools({"Hit", "Die"});
    StateLayer& body = machine.Base();
    body.Add("Dead", death).FromAny(On("Die")).YieldsOnlyTo({}).With<Voice>(Takes(Sound::ManDeath).front());
    body.Add("Hit", flinch).Tagged("Hit").FromAny(On("Hit"), kSnap).Then(afterFlinch).With<Voice>(cry);
}

/// The states "Wait", "Chase" and "Recover", which is `recovery` times as long as a cycle of `wait`.
void AddChase(StateMachine& machine, const Clip& wait, const Clip& chase, float recovery) {
    machine.Bools({Chaser::attack, Chaser::follow}).Ints({Chaser::attackCode});
    StateLayer& body = machine.Base();
    body.Add("Wait", Rooted(wait)).To("Chase", On(Chaser::follow) && Off(Chaser::attack));
    body.Add("Chase", Afoot(chase)).To("Wait", Off(Chaser::follow));
    body.Add("Recover", Rooted(wait)).Tagged("RTA").To("Wait", After(recovery));
}

// The state takes the clip's name, so two moves of one machine must not share one. A move is
// entered from "Wait" or "Chase" but not from "Recover", which keeps a pause between blows. The
// state is returned so that the caller can add speed, sound or limits.
State& AddMove(StateLayer& body, int code, const Clip& clip) {
    State& move = body.Add(clip.Name(), Rooted(clip)).Then("Recover");
    body.Link({"Wait", "Chase"}, clip.Name(), Is(Chaser::attackCode, code), 0.1f);
    return move;
}

void DescribeBrawler(StateMachine& machine) {
    using game::EnmyAI;
    AddChase(machine, Sparring(), Run(), 0.3f);
    AddSuffering(machine, Rooted(Flinch()), "Recover");

    // Kicks take the codes from 1 to `kKickCount`, and punches go on from there: if `kKickCount`
    // were 4, the first punch would be 5. Moves beyond either limit are passed over, so the order
    // of `MeleeMoves` decides which are used.
    int kicks = 0;
    int punches = 0;
    const auto add = [&](int code, const Clip& clip) {
        AddMove(machine.Base(), code, clip).Speed(kBlowSpeed).With<Voice>(ClipOf(Sound::Swing));
    };
    for (const MeleeMove& move : MeleeMoves()) {
        if (move.grip != MeleeGrip::Fists) continue;
        if (move.striker == kLeftFoot || move.striker == kRightFoot) {
            if (++kicks <= EnmyAI::kKickCount) add(kicks, move.clip);
        } else if (const int code = EnmyAI::kKickCount + ++punches; code <= EnmyAI::kMoveCount) {
            add(code, move.clip);
        }
    }
}

/// Its mind never takes an attack back, so it swings as it walks.
void DescribeBerserker(StateMachine& machine) {
    machine.Bools({"Follow", "Attack"});
    StateLayer& body = machine.Base();
    body.Add("Wait", Looming()).To("Chase", On("Follow"));
    body.Add("Chase", Afoot(Stomp())).Speed(kBerserkerHaste).To("Flail", On("Attack"));
    // Once attacking, it alternates between this and "Recover", a full cycle of each, and does not
    // go back to "Wait". A flinch stops the agent, and "Recover" sets it going again because it is
    // played `Afoot`.
    body.Add("Flail", Afoot(Flail()))
        .Speed(kBerserkerHaste)
        .With<Voice>(ClipOf(Sound::ClubSwing))
        .To("Recover", After(1.f));
    body.Add("Recover", Afoot(Stomp())).Speed(kBerserkerHaste).Tagged("RTA").To("Flail", After(1.f));
    AddSuffering(machine, Rooted(Flinch()), "Recover");
}

void DescribeBoss(StateMachine& machine) {
    constexpr float kInstant = 0.01f;  // seconds
    constexpr float kShockSeconds = 0.2f;
    // Keys 0.01 seconds apart switch the children almost at a step. The shockwave is gone 0.21
    // seconds after the impact, while the crater has no closing key and so stays.
    constexpr float kBefore = kSmashImpact - kInstant;
    constexpr float kAfter = kSmashImpact + kShockSeconds;
    const Clip smash =
        Smash()
            .Drive(Shown(kShockwave), {{kBefore, 0.f}, {kSmashImpact, 1.f}, {kAfter, 1.f}, {kAfter + kInstant, 0.f}})
            .Drive(Shown(kCrater), {{kBefore, 0.f}, {kSmashImpact, 1.f}});

    AddChase(machine, Looming(), Stomp(), 0.3f);
    // Death can cut the smash short while the shockwave is showing, so the death clip holds it
    // hidden. A flinch leads to "Wait", which leaves "Recover" to follow the smash alone.
    AddSuffering(machine, Rooted(Flinch()), "Wait", LastingDeath().Hold(Shown(kShockwave), 0.f),
                 Takes(Sound::BossRoar).back());
    AddMove(machine.Base(), game::GloamAI::kMove, smash).YieldsOnlyTo({"Dead"}).With<Voice>(ClipOf(Sound::BossRoar));
    // Blows must not keep it from recovering, or it would stand there and take them all.
    machine.Base()["Recover"].YieldsOnlyTo({"Dead"});
}

void DescribeSoldier(StateMachine& machine) {
    constexpr float kShotSpeed = 3.f;
    machine.Ints({"State"}).Floats({"MoveVelocity"}).Triggers({"Shoot"}).Smoothed("Pace", "MoveVelocity", 0.1f);
    // The gaits sit at their own forward speeds, so a soldier moving at the walk's velocity plays
    // the walk unmixed, and the feet keep up with the ground.
    machine.Base().Add("Move", Blended("Pace", {{0.f, Idle()}, {kWalk.velocity.z, Walk()}, {kRun.velocity.z, Run()}}));
    AddSuffering(machine, Flinch(), "Move");

    StateLayer& arms = machine.AddLayer(kBones[kSpine].name);
    arms.Add("Aim", Aim(kRifle)).To("Shoot", On("Shoot"), kSnap);
    arms.Add("Shoot", Shoot(kRifle)).Speed(kShotSpeed).Then("Aim");
    // With no clip of its own, this state lets the body's flinch or fall show in the arms. Aiming
    // returns once both bools are off.
    arms.Add("Limp").FromAny(On("Die")).FromAny(On("Hit"), kSnap).To("Aim", Off("Die") && Off("Hit"), 0.4f);
}

void DescribeSentry(StateMachine& machine) {
    machine.Base().Add("Walk", Walk());
    AddSuffering(machine, Flinch(), "Walk");
}

}  // namespace

Asset<const StateMachine> BrawlerMachine() {
    return Cached([] { return StateMachine::Define(DescribeBrawler); });
}

Asset<const StateMachine> BerserkerMachine() {
    return Cached([] { return StateMachine::Define(DescribeBerserker); });
}

Asset<const StateMachine> BossMachine() {
    return Cached([] { return StateMachine::Define(DescribeBoss); });
}

Asset<const StateMachine> SoldierMachine() {
    return Cached([] { return StateMachine::Define(DescribeSoldier); });
}

Asset<const StateMachine> SentryMachine() {
    return Cached([] { return StateMachine::Define(DescribeSentry); });
}

}  // namespace content::people
