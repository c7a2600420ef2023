#include "content/art/effects/effects.h"

#include "content/scenes/gallery/exhibits.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"

namespace content::gallery {

using namespace engine;

namespace {

/// The effect off the turntable's middle, so that the ones that need motion get some, and played again and again.
Template OnShow(const Template& effect) {
    constexpr Vec3 kPlace{1.f, 0.5f, 0.f};
    constexpr float kPauseSeconds = 0.5f;
    constexpr float kFullFlame = 50.f;
    return {"Effect: " + effect.Name(), [=](Object& root) {
                ParticleEmitter& first = *Place(effect, root).SetLocalPosition(kPlace).Get<ParticleEmitter>();
                if (effect == effects::NitroFlame()) first.style.rate = kFullFlame;
                if (first.style.loops) return;
                const float period = effects::Seconds(effect) + kPauseSeconds;
                first.CallEvery("Replay", period, period, [&first] { first.Play(); });
            }};
}

}  // namespace

Exhibits Effects() {
    Exhibits exhibits = effects::All();
    std::ranges::transform(exhibits, exhibits.begin(), OnShow);
    return exhibits;
}

}  // namespace content::gallery
