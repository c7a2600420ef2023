// Buttons, pick-ups and jingles. All that is tuned here is in C, so that any two agree when they meet.

#include "content/sound/recipe.h"
#include "content/sound/synth/instruments.h"
#include "content/sound/synth/song.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

/// A fingertip on a wooden key.
Signal Tap(double hertz) {
    // The pitch starts 30% sharp and settles with a time of 6 ms, which is heard as the strike:
    // Click begins near 1361 Hz and lands on 1047. The thump lies two octaves below.
    return Sine(0.09, Settle(1.3 * hertz, hertz, 0.006)).Struck() + Snap(0.015, 3500).Peak(0.35) +
           Thump(0.05, hertz / 4).Peak(0.4);
}

Signal Coins(double seconds, int count) {
    const auto coin = [](engine::RandomStream& random) { return Clang(0.25, random.Range(2600.f, 4200.f)); };
    // The seed is fixed, so a given length and count always yield the same coins.
    return Scatter(seconds, count, 0, coin).Peak(1);
}

Signal Sparkle(double seconds) {
    // A very narrow band that climbs from 4000 to 8000 Hz makes the crackles ring like small
    // bells.
    return Crackle(seconds, 90).BandPass({4000, 8000}, 40).Swell(0.25).Peak(1);
}

Signal HealthPickUp() {
    return (Phrase(ElectricPiano, 210, "C5:1 E5:1 G5:1 C6:3") + Whoosh(0.45, {600, 3500}).Peak(0.15)).Reverb(0.7, 0.3);
}

Signal AmmoPickUp() {
    return Snap(0.12, 900).Peak(0.4) + Clack(1100).Peak(0.7).After(0.03) + Clack(1600).After(0.13);
}

Signal Logo() {
    const Signal arrival = Thump(1.2, 48) + Clang(1.2, 262).Peak(0.3) + Phrase(Pad, 120, "C3+G3+D4+G4:8").Peak(0.7) +
                           Phrase(Bell, 120, "C5:1 G5:1 D6:1 G6:4").Peak(0.5);
    // The arrival is timed to the end of the 0.6 s whoosh. Reverb goes round the sum, so both seem
    // to be in one space.
    return (Whoosh(0.6, {200, 700, 4000}, 0.9).Peak(0.4) + arrival.After(0.55)).Reverb(1.6, 0.35);
}

Signal QuestStart() {
    // The second drum beat falls on the long chord. At tempo 140 a step, a sixteenth note, lasts
    // 0.107 s, and the chord starts after three, at 0.32 s. Change the tempo and the 0.32 must
    // change too.
    return (Phrase(Brass, 140, "G3+C4:1 r:1 G3+C4:1 C4+G4+D5:6") + Tom().Repeated(2, 0.32).Peak(0.6)).Reverb(1.2, 0.3);
}

Signal LevelUp() {
    // The six steps of rest hold the brass back until the run reaches its top note, 0.47 s in at
    // tempo 190; the sparkle comes in just before, at 0.45 s.
    return (Phrase(SynthPluck, 190, "C4:1 E4:1 G4:1 C5:1 E5:1 G5:1 C6:4").Peak(0.8) +
            Phrase(Brass, 190, "r:6 E4+G4+C5+E5:8") + Sparkle(1).Peak(0.2).After(0.45))
        .Reverb(1.3, 0.3);
}

Signal Victory() {
    constexpr double kTempo = 150;
    // At tempo 150 a step lasts 0.1 s, which ties the drums to the notes. The chords change after
    // 4, 8 and 12 steps, and the snare strikes with them at 0.4, 0.8 and 1.2 s; the cymbal joins
    // the final chord. The times in seconds do not follow kTempo by themselves.
    return (Phrase(Brass, kTempo, "G4:1 C5:1 E5 Eb5:3 C5:1 F5:3 D5:1 G5:12") +
            Phrase(Brass, kTempo, "r:4 Ab3+C4+Eb4:4 Bb3+D4+F4:4 C4+E4+G4+C5:12").Peak(0.9) +
            Phrase(RoundBass, kTempo, "r:4 Ab2:4 Bb2:4 C3:12").Peak(0.5) +
            Snare().Repeated(3, 0.4).Peak(0.5).After(0.4) + Cymbal().Peak(0.3).After(1.2))
        .Reverb(1.5, 0.3);
}

Signal Defeat() {
    constexpr double kTempo = 110;
    // The thump lands with the last chord: nine steps of 0.136 s at tempo 110 make 1.23 s.
    return (Phrase(Brass, kTempo, "Eb4+G4:3 D4+F4:3 B3+D4:3 G3+C4+Eb4:9").LowPass({3000, 700}) +
            Phrase(RoundBass, kTempo, "C3:3 Ab2:3 G2:3 C2:9").Peak(0.6) + Thump(1, 50).Peak(0.6).After(1.23))
        .Reverb(1.5, 0.3);
}

}  // namespace

// Even the plain taps are notes of C: 1047 Hz is C6, 784 is G5 and 523 is C5, so Back falls from
// the fifth to the root. Denied is the harsh one, two tritones in a row. A new sound should keep
// to this key, as several can ring at once.
std::vector<Recipe> InterfaceSounds() {
    return {
        Effect(Sound::Click, "Click", -22, [] { return Tap(1047); }),
        Effect(Sound::Back, "Back", -22, [] { return Tap(784) + Tap(523).After(0.06); }),
        Effect(Sound::PanelOpen, "PanelOpen", -22,
               [] {
                   return Tap(784) + Whoosh(0.2, {700, 2800}).Peak(0.35);
               }),
        Effect(Sound::Denied, "Denied", -19, [] { return Phrase(SynthPluck, 150, "Eb3+A3:1 D3+Ab3:2"); }),

        Effect(Sound::MoneyPickUp, "MoneyPickUp", -16,
               [] { return Coins(0.18, 4).Peak(0.6) + Phrase(Marimba, 220, "E6:1 G6:2"); }),
        Effect(Sound::CoinPickUp, "CoinPickUp", -15,
               [] { return Phrase(Bell, 240, "G5:1 C6:1 E6:1 G6:2") + Sparkle(0.7).Peak(0.25); }),
        Effect(Sound::HealthPickUp, "HealthPickUp", -15, HealthPickUp),
        Effect(Sound::AmmoPickUp, "AmmoPickUp", -18, AmmoPickUp),
        Effect(Sound::ItemPickUp, "ItemPickUp", -15, [] { return Phrase(SteelDrum, 190, "D5:1 G5:1 A5:1 D6:2"); }),

        Effect(Sound::Logo, "Logo", -14, Logo),
        Effect(Sound::QuestStart, "QuestStart", -14, QuestStart),
        Effect(Sound::Reward, "Reward", -14,
               [] { return Phrase(Bell, 180, "C5:1 E5:1 G5:1 B5:1 C6+E6:6") + Coins(0.7, 11).Peak(0.3); }),
        Effect(Sound::LevelUp, "LevelUp", -13, LevelUp),
        Effect(Sound::Victory, "Victory", -12, Victory),
        Effect(Sound::Defeat, "Defeat", -14, Defeat),
    };
}

}  // namespace content
