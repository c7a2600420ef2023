/*
 * Keeps the driver on the seat while `driving` holds; once it is cleared, moves them to the handle
 * and plays their death.
 */
#include "game/mission/driving/seats.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void SeatComponents::OnFrame() {
    constexpr float kCorpseSeconds = 10.f;
    if (!driver) return;
    const Object& place = driving ? *sitPoint : *handleTrigger;
    driver->SetPositionAndRotation(place.Position(), place.Rotation());
    if (driving) return;

    driver->Child(0).Get<Animator>()->Play("Dead");
    driver->Get<SoundSource>()->PlayOnce(Random().Pick(deathSoundClips));
    Destroy(driver, kCorpseSeconds);
    // Emptying `driver` makes this run once, and detaching leaves the corpse behind.
    std::exchange(driver, nullptr)->SetParent(nullptr);
}

}  // namespace game
