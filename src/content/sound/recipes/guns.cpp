// Firearms, launchers and energy weapons, and reloading them.

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

// All that sets one firearm apart from another in Shot. Designated initialisers must name the
// fields in the order they have here.
struct Gun {
    double crack;   ///< hertz of the report: high for a small, fast bullet
    double boom;    ///< hertz of the thump in the chest
    double length;  ///< seconds of the muzzle blast
    double action;  ///< hertz of the mechanism, which follows the shot
    double tail;    ///< seconds for which the street answers; short for a fast gun, whose shots would pile up
};

// Layers the blast, a body and a short crack, then distorts them as one, so that they fuse into a
// single report. The mechanism and the street come after that, in this order: Drive would roughen
// the clack, and the reverb has to answer the finished sound.
Signal Shot(const Gun& gun) {
    // The blast starts bright and darkens quickly. For the pistol, with a crack of 2500 and a
    // length of 0.18, the low-pass falls from 7500 to about 833 Hz, with a settling time of 0.03
    // s.
    const Signal blast =
        Noise(gun.length).LowPass(Settle(3 * gun.crack, gun.crack / 3, gun.length / 6)).Struck().Peak(1);
    // The body sits between crack and boom: a boom of 120 Hz puts its snap at 720 Hz, over a thump
    // at 120 Hz that lasts four fifths of the blast.
    const Signal body = Snap(gun.length, 6 * gun.boom, 0.9).Peak(0.6) + Thump(gun.length * 0.8, gun.boom).Peak(0.45);
    const Signal report = (Snap(0.04, gun.crack, 0.8) + blast + body).Drive(4);
    // The clack comes 0.05 s after the shot whatever the gun's length, so even the 0.09 s blast of
    // the minigun still overlaps it.
    return (report + Clack(gun.action).Peak(0.2).After(0.05)).Reverb(gun.tail, 0.28);
}

// The lambda keeps a copy of the gun, since the recipe is made long after this parameter is gone.
Recipe Firearm(Sound sound, std::string name, double loudness, Gun gun) {
    return Effect(sound, std::move(name), loudness, [gun] { return Shot(gun); });
}

/// Metal sliding on metal up to a stop.
Signal Slide(double seconds, double hertz) {
    // The stop is heard at nine tenths of the slide, just before the scrape ends: 0.108 s into a
    // slide of 0.12 s.
    return Whoosh(seconds, {hertz, 2.2 * hertz}, 0.8).Peak(0.3) + Clack(hertz).After(seconds * 0.9);
}

Signal Pump() {
    // Back and forth: the second stroke starts at 0.14 s, 0.06 s after the first has ended, and is
    // shorter and higher.
    return Slide(0.08, 750) + Slide(0.07, 1050).After(0.14);
}

Signal Shotgun() {
    // The pump is added to the finished shot, so it stays dry and does not ring down the street
    // with it. At 0.42 s it comes in as the 0.5 s blast dies away.
    return Shot({.crack = 1500, .boom = 55, .length = 0.5, .action = 600, .tail = 1.1}) + Pump().Peak(0.25).After(0.42);
}

Signal GrenadeLauncher() {
    // A narrow band of noise that drops an octave, from 420 to 210 Hz, gives the hollow note of a
    // tube.
    const Signal tube = Noise(0.35).BandPass(Settle(420, 210, 0.05), 9).Struck().Peak(1);
    return (Thump(0.3, 85) + tube + Snap(0.05, 1400).Peak(0.5)).Drive(2).Reverb(0.7, 0.2);
}

Signal RocketLauncher() {
    // The jet lasts 1.3 s and so carries on after the 0.35 s blast, with its pitch falling as the
    // rocket leaves.
    return Shot({.crack = 1100, .boom = 52, .length = 0.35, .action = 450, .tail = 1}) +
           Jet(1.3, {2400, 900, 500}).Swell(0.1).Peak(0.7);
}

Signal Blaster() {
    // The pitch plunges from 2300 to 190 Hz with a settling time of 0.05 s, so most of the fall is
    // over early in the 0.32 s.
    const Signal bolt = Bent(0.32, Settle(2300, 190, 0.05), 0.5, Settle(4, 1, 0.08)).Struck();
    return (bolt + Thump(0.16, 85).Peak(0.7) + Snap(0.04, 3000).Peak(0.4)).Drive(2).Echo(0.07, 0.25);
}

Signal LaserGun() {
    const Curve pitch = Settle(3400, 820, 0.045);
    // The two saws are 3% apart and beat against each other, about 25 times a second once the
    // pitch has reached 820 Hz. The low-pass follows at three times the pitch, so the colour holds
    // while the note falls.
    const Signal ray = (Saw(0.3, pitch) + Saw(0.3, pitch * 1.03)).LowPass(pitch * 3, 2).Struck().Peak(1);
    return (ray + Snap(0.12, 5000).Peak(0.35) + Thump(0.1, 140).Peak(0.4)).Reverb(0.5, 0.2);
}

Signal Railgun() {
    const Signal rails = Bent(0.9, Settle(1500, 75, 0.09), 2.73, Settle(6, 1, 0.2)).Struck();
    const Signal arc = Crackle(0.7, 1500).BandPass(4000).Struck(0.02).Peak(0.5);
    // The brackets matter: the snap, rails and thump are distorted together, the arc and the clang
    // join them undistorted, and the reverb covers them all.
    return ((Snap(0.07, 3500, 0.5) + rails + Thump(0.5, 48)).Drive(3) + arc + Clang(1, 1250).Peak(0.15))
        .Reverb(1.2, 0.3);
}

Signal EnergyReload() {
    const Signal charge = Bent(0.65, {180, 420, 1300}, 2, 1.2).Gain(Curve(1).Wobble(0.4, 28)).Swell(0.85).Peak(0.35);
    // The charge runs from 0.12 to 0.77 s and the closing clack falls at 0.76 s, so a longer
    // charge needs a later clack.
    return Clack(800) + charge.After(0.12) + Clack(1500).Peak(0.8).After(0.76);
}

}  // namespace

// Most guns are five numbers handed to Firearm; those with an extra part, such as a pump or a jet,
// have a function of their own. The fastest have the shortest tails, 0.35 s for the minigun and
// 0.4 s for the submachine gun.
std::vector<Recipe> GunSounds() {
    return {
        Firearm(Sound::Pistol, "Pistol", -13,
                {.crack = 2500, .boom = 120, .length = 0.18, .action = 1700, .tail = 0.7}),
        Firearm(Sound::Revolver, "Revolver", -11,
                {.crack = 2000, .boom = 80, .length = 0.36, .action = 2300, .tail = 1.3}),
        Firearm(Sound::HeavyPistol, "HeavyPistol", -11,
                {.crack = 1500, .boom = 68, .length = 0.28, .action = 1100, .tail = 1}),
        Firearm(Sound::SubmachineGun, "SubmachineGun", -15,
                {.crack = 3000, .boom = 150, .length = 0.11, .action = 2000, .tail = 0.4}),
        Firearm(Sound::AssaultRifle, "AssaultRifle", -13,
                {.crack = 1700, .boom = 88, .length = 0.2, .action = 900, .tail = 0.65}),
        Firearm(Sound::Carbine, "Carbine", -13,
                {.crack = 3300, .boom = 105, .length = 0.17, .action = 1400, .tail = 0.6}),
        Firearm(Sound::MachineGun, "MachineGun", -12,
                {.crack = 1300, .boom = 66, .length = 0.23, .action = 700, .tail = 0.7}),
        Firearm(Sound::Minigun, "Minigun", -15,
                {.crack = 2100, .boom = 95, .length = 0.09, .action = 520, .tail = 0.35}),
        Effect(Sound::Shotgun, "Shotgun", -10, Shotgun),
        Firearm(Sound::ShortShotgun, "ShortShotgun", -10,
                {.crack = 1100, .boom = 48, .length = 0.6, .action = 500, .tail = 1.2}),
        Firearm(Sound::CombatShotgun, "CombatShotgun", -10,
                {.crack = 2000, .boom = 60, .length = 0.38, .action = 850, .tail = 0.9}),
        Effect(Sound::GrenadeLauncher, "GrenadeLauncher", -12, GrenadeLauncher),
        Effect(Sound::RocketLauncher, "RocketLauncher", -11, RocketLauncher),
        Effect(Sound::Cannon, "Cannon", -9,
               [] { return Blast(1.5, 42) + Clang(0.6, 170).Peak(0.3) + Clack(380).Peak(0.25).After(0.6); }),
        Effect(Sound::Blaster, "Blaster", -13, Blaster),
        Effect(Sound::LaserGun, "LaserGun", -15, LaserGun),
        Effect(Sound::Railgun, "Railgun", -10, Railgun),
        Effect(Sound::Fireball, "Fireball", -13,
               [] {
                   return Jet(0.9, {500, 1600, 700, 400}).Swell(0.12) + Thump(0.35, 60).Peak(0.7);
               }),

        Effect(Sound::MagazineReload, "MagazineReload", -20,
               [] {
                   // Out at 0, in from 0.3 s, and the bolt from 0.7 to 0.87 s. These starts are
                   // absolute, so moving one step leaves the others where they are.
                   return Clack(1500).Peak(0.6) + Slide(0.12, 850).After(0.3) + Slide(0.07, 1300).After(0.7) +
                          Clack(1750).After(0.87);
               }),
        Effect(Sound::ShellReload, "ShellReload", -20,
               [] { return Slide(0.06, 1200).Repeated(3, 0.24).Peak(0.6) + Pump().After(0.8); }),
        Effect(Sound::HeavyReload, "HeavyReload", -19,
               [] { return Clack(520) + Slide(0.4, 380).After(0.2) + Clack(760).After(0.85); }),
        Effect(Sound::EnergyReload, "EnergyReload", -20, EnergyReload),
    };
}

}  // namespace content
