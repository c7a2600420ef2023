#include <fmt/format.h>

#include "content/art/people/machine/states.h"
#include "content/art/people/motion/hero_moves.h"
#include "content/sound/sounds.h"
#include "game/core/sound/animation_sounds.h"
#include "game/mission/hero/player_attack.h"

namespace content::people {

using namespace engine;
using game::PlayerAttack;
using KavoGame::GlobalComponent::PlaySoundOnAnimation;

namespace {

constexpr float kBlowSpeed = 1.35f;  // times a person's
constexpr float kSnap = 0.05f;       // seconds

Symbol Numbered(std::string_view name, std::size_t index) {
    return Symbol{fmt::format("{}{}", name, index + 1)};
}

void AddAttack(StateLayer& body, Symbol name, const Clip& clip, Symbol recovery, const Asset<SoundClip>& sound) {
    NeedsFooting(body.Add(name, clip))
        .Speed(kBlowSpeed)
        .WithoutLooking()
        .With<PlaySoundOnAnimation>(sound)
        .Then(recovery, kSnap);
}

/// Only recoveries are tagged as ready: in a ready state the game takes back an attack that no held button renews.
/// There is one before each kick of the chain, so that each knows which comes next.
void AddAttacks(StateLayer& body) {
    const std::vector<Clip> punches = HeroPunches();
    const std::vector<Clip> kicks = HeroKicks();
    const auto& swings = Takes(Sound::Swing);
    const Condition chained = On("BackToAttack");
    const Condition kicking = Is("AttackCode", PlayerAttack::kKick);

    std::vector<Symbol> recoveries;
    for (std::size_t i = 0; i < kicks.size(); ++i) recoveries.push_back(Numbered("Recover", i));
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        const Symbol kick = Numbered("Kick", i);
        NeedsFooting(body.Add(recoveries[i], Recover())).Tagged("RTA").To(kick, chained && kicking, kSnap);
        AddAttack(body, kick, kicks[i], recoveries[(i + 1) % kicks.size()], swings[i % swings.size()]);
    }
    body.Link(kFreeStates, Numbered("Kick", 0), kicking, kSnap);

    for (std::size_t i = 0; i < punches.size(); ++i) {
        const Symbol punch = Numbered("Punch", i);
        const Condition asked = Is("AttackCode", static_cast<int>(i) + 1);
        AddAttack(body, punch, punches[i], recoveries.front(), swings[i % swings.size()]);
        body.Link(kFreeStates, punch, asked, kSnap).Link(recoveries, punch, chained && asked, kSnap);
    }

    AddAttack(body, "ThrowWeb", ThrowWeb(), recoveries.front(), swings.front());
    body.Link(kFreeStates, "ThrowWeb", Is("AttackCode", PlayerAttack::kWebThrow), kSnap);
    body.Link(recoveries, "Grounded", After(1.f), 0.12f);
}

/// These are played by name. Nothing may cut them short, because only their events give the camera back.
void AddSkills(StateLayer& body) {
    const auto add = [&](const Clip& clip) -> State& {
        return body.Add(clip.Name(), clip).YieldsOnlyTo({}).WithoutLooking();
    };
    add(Slam()).To("Grounded", On("IsMoving") && After(0.75f), 0.2f).Then("Grounded");
    add(EmberjetSkill()).Then("Grounded");
    // "OnGround" is stale for a moment after a ride.
    add(FastFall()).To("FastFallLanding", On("OnGround") && After(0.3f), kSnap);
    add(FastFallLanding()).With<PlaySoundOnAnimation>(ClipOf(Sound::Slam)).Then("Grounded");
}

}  // namespace

void AddHeroStates(StateMachine& machine) {
    machine.Ints({"AttackCode"}).Bools({"BackToAttack"});
    AddAttacks(machine.Base());
    AddSkills(machine.Base());
}

}  // namespace content::people
