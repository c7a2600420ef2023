// Blows, and whatever breaks, burns or blows up.

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

using engine::RandomStream;

// Everything scales from one pitch: the kick's 58 Hz puts the slap at 406 Hz and the crack at 1508
// Hz. Drive comes last and melts the three into one blow.
Signal Blow(double hertz, double seconds) {
    return (Thump(seconds, hertz).Peak(0.7) + Snap(seconds * 0.7, 7 * hertz, 0.8) + Snap(0.05, 26 * hertz).Peak(0.7))
        .Drive(2.5);
}

// The second mode rings at 2.3 times the first, 713 Hz over 310, which is no whole multiple and so
// sounds like wood and not like a note. Peak(1) gives callers a known level.
Signal Knock(double hertz) {
    return (Snap(0.16, hertz, 9) + Snap(0.1, 2.3 * hertz, 8).Peak(0.7) + Snap(0.025, 2500).Peak(0.5)).Peak(1);
}

Signal BladeHit() {
    return Noise(0.2).BandPass({5000, 1800}, 2).Struck(0.004).Peak(1) + Blow(110, 0.14).Peak(0.6) +
           Clang(0.3, 2300).Peak(0.2);
}

Signal Ricochet(int take) {
    // Take 0 whines from 3600 down to 1440 Hz and take 1 from 3000 to 1200. The formula reaches
    // zero at take 6, which limits how many takes it can serve.
    const double hertz = 3600 - 600 * take;
    // Sine and noise follow the same fall, so they are heard as one whine. The noise peaks higher,
    // at 1.5, which makes it breathy.
    const Signal whine = Sine(0.55, Settle(hertz, hertz / 2.5, 0.2).Wobble(0.03, 70)) +
                         Noise(0.55).BandPass(Settle(hertz, hertz / 2.5, 0.2), 12).Peak(1.5);
    return Snap(0.05, 2800, 0.7) + whine.Struck(0.02).Peak(0.4);
}

Signal CrateBreak() {
    const auto plank = [](RandomStream& random) { return Knock(random.Range(280.f, 800.f)); };
    const Signal splinters = Crackle(0.3, 1200).BandPass(2200, 1.5).Struck().Peak(0.9);
    // The planks stay outside Drive and start 0.05 s after the crash: eight knocks over 0.55 s
    // that fade from 0.7 to 0.1, like pieces coming to rest.
    return (Thump(0.2, 80) + Knock(240) + splinters).Drive(2) + Scatter(0.55, 8, 0, plank).Gain({0.7, 0.1}).After(0.05);
}

Signal Fire() {
    // The roar's loudness wanders under a seed of its own, so that it does not merely follow the
    // wandering of the filter.
    const Signal roar = Noise(3.5).LowPass(Curve(420).Wander(0.4, 7)).Gain(Curve(1).Wander(0.4, 11, 1)).Peak(0.7);
    // The three layers all last 3.5 s, half a second more than the loop, so that Looped has
    // something left over. The hiss takes noise seed 1 to be independent of the roar.
    return (roar + Crackle(3.5, 45).BandPass(2400, 1.5).Peak(1) + Noise(3.5, 1).BandPass(3500).Peak(0.05)).Looped(3);
}

}  // namespace

// For sounds with several takes, the take's number shifts the pitch, the length or both:
// explosions last 2.2, 2.45 and 2.7 s at 50, 46 and 42 Hz, so the longer ones are also deeper.
// Fire is the one loop here.
std::vector<Recipe> HitSounds() {
    return {
        Varied(Sound::Swing, "Swing", -22, 3,
               [](int take) {
                   // Later takes are slower and lower: 0.22, 0.24 and 0.26 s, with the pitches
                   // scaled by 1.15, 1 and 0.85.
                   return Whoosh(0.22 + 0.02 * take, Curve{400, 1300, 500} * (1.15 - 0.15 * take));
               }),
        Effect(Sound::ClubSwing, "ClubSwing", -20,
               [] {
                   return Whoosh(0.36, {180, 700, 220});
               }),
        Effect(Sound::BladeSwing, "BladeSwing", -21,
               [] {
                   return Whoosh(0.22, {1400, 4200, 2000}) + Clang(0.3, 3100).Peak(0.08).After(0.08);
               }),
        Varied(Sound::Punch, "Punch", -14, 3, [](int take) { return Blow(78 + 9 * take, 0.22); }),
        Effect(Sound::Kick, "Kick", -13, [] { return Blow(58, 0.32); }),
        Effect(Sound::ClubHit, "ClubHit", -13, [] { return Blow(70, 0.25) + Knock(520); }),
        Effect(Sound::BladeHit, "BladeHit", -15, BladeHit),
        Varied(Sound::MetalHit, "MetalHit", -14, 2, [](int take) { return Dent(0.6, 190 + 55 * take); }),
        Effect(Sound::WoodHit, "WoodHit", -16, [] { return (Knock(310) + Thump(0.16, 90).Peak(0.7)).Drive(1.8); }),
        Varied(Sound::BulletHit, "BulletHit", -19, 2, [](int take) { return Blow(125 + 25 * take, 0.11); }),
        Varied(Sound::Ricochet, "Ricochet", -21, 2, Ricochet),
        Effect(Sound::CrateBreak, "CrateBreak", -14, CrateBreak),
        Varied(Sound::Explosion, "Explosion", -9, 3, [](int take) { return Blast(2.2 + 0.25 * take, 50 - 4 * take); }),
        Effect(
            Sound::BigExplosion, "BigExplosion", -8,
            [] { return Blast(3.6, 36) + Blast(2, 52).Gain(0.6).After(0.22) + Debris(1.6, 0).Peak(0.2).After(0.5); }),
        Loop(Sound::Fire, "Fire", -23, Fire),
    };
}

}  // namespace content
