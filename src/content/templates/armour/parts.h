#pragma once

#include "content/sound/sounds.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleEmitter;
class SoundSource;
}  // namespace engine

// What the tank and the helicopter share.
namespace content::armour {

/// A rocket for the missions' pool.
engine::Template Missile(std::string name, float metresPerSecond, float blastRadius);
/// The solid things that a missile bursts on.
engine::LayerMask MissileTargets();

/// The trigger in which the hero is offered a way in.
void AddReach(engine::Object& root, engine::Vec3 center, float radius);
engine::SoundSource& AddEngineSound(engine::Object& root, Sound sound, float pitch);
engine::SoundSource& AddShotSound(engine::Object& muzzle, Sound sound);
/// `effect`, which waits to be played.
engine::ParticleEmitter& AddFlash(engine::Object& muzzle, const engine::Template& effect);

}  // namespace content::armour
