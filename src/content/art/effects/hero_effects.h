#pragma once

#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
}

/// The effects that only the hero has, in the manner of effects.h.
namespace content::effects {

/// A transformation in the colours of a character: the whirl of plates and the flash around the point where one form
/// becomes the other, and what happens on the ground below.
engine::Template Morph(int character);
engine::Template MorphGround(int character);

/// The flash of a muzzle and its bolt, aimed.
engine::Template HeavyBolt();
/// Where a bolt of the gun lands, aimed out of what was hit.
engine::Template EnergyHit();
/// An explosion that clears at once, because five of them stand between the hero and the fight.
engine::Template FireballBurst();
/// Lasting: the eyes behind the laser, and a web on its way.
engine::Template EyeGlow();
engine::Template FlyingWeb();

/// Makes an effect play only when it is asked to, and returns what to ask.
engine::Ref<engine::ParticleEmitter> OnDemand(engine::Object& effect);

}  // namespace content::effects
