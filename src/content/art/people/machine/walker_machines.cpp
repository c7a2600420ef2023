/*
 * Builds the walkers' three state machines out of clips, events and voices. Each Describe function
 * fills the base layer: AddLife puts in the four common states, the attacks follow, and the
 * remaining voices are hung on states that are already there, found again by name. The public
 * functions hand these descriptions to StateMachine::Define inside Cached.
 */
#include "content/art/people/machine/walker_machines.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/walkers.h"
#include "content/sound/sounds.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"
#include "game/core/sound/animation_sounds.h"
#include "game/mission/hud/marker.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::people {
namespace {

using namespace engine;
using namespace game::Constants;
using Voice = KavoGame::GlobalComponent::PlaySoundOnAnimation;

void AddLife(StateLayer& body, const Clip& walk, const Clip& idle, const Clip& follow) {
    body.Add(ZOMBIE_WALK, walk);
    body.Add(ZOMBIE_IDLE, idle);
    body.Add(ZOMBIE_FOLLOW, follow);
    body.Add(ZOMBIE_DEAD, MarkedDeath());
}

// Whichever clip is passed gets the same two events, so every attack announces its blow and its
// end under the same names. The state is returned so that AddAttacks can give it a voice; the
// gunman's goes without one.
State& AddAttack(StateLayer& body, Symbol name, const Clip& clip) {
    return body.Add(name, clip.Event(kStrikePhase, "DmgPlayer").Event(0.96f, "OutAttack"));
}

// The states are numbered from 1 while `i` counts from 0. Voices wrap round: with two takes, three
// attacks get takes 0, 1 and 0. `cry` needs at least one take, since the remainder divides by
// their number.
void AddAttacks(StateLayer& body, const std::vector<Clip>& clips, Sound cry) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::vector<Asset<SoundClip>> takes = Takes(cry);
        AddAttack(body, fmt::format("{}{}", ZOMBIE_ATTACK, i + 1), clips[i]).With<Voice>(takes[i % takes.size()]);
    }
}

void DescribeZombie(StateMachine& machine) {
    StateLayer& body = machine.Base();
    AddLife(body, Shamble(), ZombieIdle(), Lurch());
    AddAttacks(body, ZombieAttacks(), Sound::ZombieAttack);
    body[ZOMBIE_FOLLOW].With<Voice>(Takes(Sound::ZombieGroan).front());
    body[ZOMBIE_DEAD].With<Voice>(Takes(Sound::ZombieGroan).back());
}

void DescribeCivilian(StateMachine& machine) {
    StateLayer& body = machine.Base();
    AddLife(body, Walk(), Idle(), Run());
    AddAttacks(body, BrawlerAttacks(), Sound::Swing);
    body[ZOMBIE_DEAD].With<Voice>(Takes(Sound::ManDeath).front());
}

void DescribeGunman(StateMachine& machine) {
    StateLayer& body = machine.Base();
    AddLife(body, Walk(), Idle(), Run());
    AddAttack(body, ZOMBIE_ATTACK, PistolShot());
    body[ZOMBIE_DEAD].With<Voice>(Takes(Sound::ManDeath).back());
}

// A person may lack either mark, so each is checked before it is switched. MarkedDeath holds the
// value at 0, which fails `> 0` and turns both off.
void SetMarked(Object& person, float marked) {
    if (const auto onScreen = person.Get<game::MarkerElement>()) onScreen->SetEnabled(marked > 0.f);
    if (const auto onMap = person.Get<game::MapMarker>()) onMap->SetActive(marked > 0.f);
}

}  // namespace

Clip MarkedDeath() {
    return Death().Hold({"marked", SetMarked, {}}, 0.f);
}

Asset<const StateMachine> ZombieMachine() {
    return Cached([] { return StateMachine::Define(DescribeZombie); });
}

Asset<const StateMachine> CivilianMachine() {
    return Cached([] { return StateMachine::Define(DescribeCivilian); });
}

Asset<const StateMachine> GunmanMachine() {
    return Cached([] { return StateMachine::Define(DescribeGunman); });
}

}  // namespace content::people
