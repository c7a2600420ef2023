/*
 * Measures how long an effect lasts from the styles of its emitters, and lists the particle
 * effects declared in effects.h.
 */
#include "content/art/effects/effects.h"

#include "engine/render/particles.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

float Seconds(const Template& effect) {
    float longest = 0.f;
    effect.Prototype().ForEach<ParticleEmitter>([&](const ParticleEmitter& emitter) {
        const ParticleStyle& style = emitter.style;
        // The duration counts only when there is a rate, because a layer without a stream may
        // still carry one. A stream of 0.9 s with lives up to 0.7 s gives 1.6 s. An endless stream
        // gives infinity, and an effect without emitters gives 0.
        longest = std::max(longest, style.delay + (style.rate > 0.f ? style.duration : 0.f) + style.life.max);
    });
    return longest;
}

// Kept by hand: a new particle effect must be added here to be shown and checked.
std::vector<Template> All() {
    return {MuzzleFlash(), CannonBlast(), Tracer(),       EnergyShot(),    EnergyFlash(), Sparks(),        GroundHit(),
            WaterHit(),    BodyHit(),     ZombieHit(),    PunchHit(),      WebHit(),      Dust(),          Debris(),
            Splash(),      Explosion(),   BigExplosion(), Landing(),       GroundSlam(),  LevelUp(),       Heal(),
            Collected(),   LightSmoke(),  Smoke(),        BurningEngine(), Fire(),        BurningPerson(), FireZone(),
            FireTrail(),   Fireball(),    RocketTrail(),  NitroFlame(),    TyreSmoke(),   Exhaust(),       Wake(),
            Glint(),       Charge(),      SprintWind(),   Electricity(),   WaterSwirl(),  DarkMagic(),     BeamFlare()};
}

}  // namespace content::effects
