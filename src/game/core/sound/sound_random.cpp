/*
 * Hands out one shared random stream, seeded from the clock when it is made, so that runs choose
 * differently.
 */
#include "game/core/sound/sound_random.h"

#include "engine/base/per_run.h"
#include "engine/host/calendar.h"

namespace game {

using namespace engine;

RandomStream& SoundRandom() {
    static PerRun<RandomStream> stream{
        [] { return RandomStream{static_cast<std::uint64_t>(calendar::UtcNow().time_since_epoch().count())}; }};
    return *stream;
}

}  // namespace game
