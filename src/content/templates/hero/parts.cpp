/*
 * Lets an object start its own animation or sound when it is switched on, so a caller needs only
 * to activate it.
 */
#include "content/templates/hero/parts.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/audio.h"

namespace content::hero {

using namespace engine;

void PlayWhenShown(Object& object, const Clip& clip) {
    // The clip's name is the cache key, so two different clips must not share one.
    object.Add<Animator>(Cached(clip.Name(), [&] {
        return StateMachine::Define([&](StateMachine& machine) { machine.Base().Add(clip.Name(), clip); });
    }));
}

void SoundWhenShown(Object& object, Sound sound, bool looping) {
    object.Add<SoundSource>(SoundSettings{.clip = ClipOf(sound), .looping = looping, .playsOnEnable = true});
}

}  // namespace content::hero
