/*
 * Each instrument mixes a few sources, filters them and closes with an envelope. Drums have a
 * fixed length, while pitched ones take the written length of the note and add a tail to it, so a
 * result outlasts `seconds` and neighbouring notes overlap. `Held` counts its release back from
 * the end of that longer signal, so the added time and the release have to be changed together.
 * `Struck` decays over the whole length instead, so there a longer note also fades more slowly.
 */
#include "content/sound/synth/instruments.h"

#include <cmath>

#include "content/sound/synth/sources.h"

namespace content::synth {
namespace {

/// Three saws a little out of tune and out of step, which beat against each other as a section of players does.
Signal Ensemble(double seconds, const Curve& hertz, double detune) {
    // The second saw starts 3% sharp and the third 2% flat, and both close in within a few
    // hundredths of a second. With a `detune` of 0.004 they settle on 1.004 and 0.9948 times the
    // pitch; the uneven distances keep the two beats from coinciding.
    return Saw(seconds, hertz) + Saw(seconds, hertz * Settle(1.03, 1 + detune, 0.02)).Gain(0.6) +
           Saw(seconds, hertz * Settle(0.98, 1 - 1.3 * detune, 0.02)).Gain(0.6);
}

/// Steady at first, with a vibrato that grows as the note is held.
Curve Singing(double hertz, double depth) {
    return Curve{[=](double time, double) {
        // There is no vibrato for 0.15 seconds, then it grows to its full depth over the next
        // third of a second. A depth of 0.007 swings the pitch by 0.7% either way.
        return hertz * (1 + depth * std::clamp((time - 0.15) * 3, 0.0, 1.0) * std::sin(kTurn * 5.5 * time));
    }};
}

Signal Metal(double seconds, double lowest) {
    const Signal shimmer = Pulse(seconds, 587) + Pulse(seconds, 845) + Pulse(seconds, 1133) + Pulse(seconds, 1571);
    return (shimmer.Gain(0.5) + Noise(seconds)).HighPass(lowest).LowPass(10'000).Struck();
}

}  // namespace

Signal KickDrum() {
    // The fast drop in pitch gives the beat its punch. Driving the sum, not the parts, brings the
    // drum to a peak of 1.
    return (Sine(0.42, Settle(190, 50, 0.022)).Struck() + Snap(0.02, 2600).Peak(0.18)).Drive(1.8);
}

Signal Snare() {
    const Signal wires = Noise(0.3).HighPass(900).LowPass(7000).Struck().Peak(0.9);
    return (Sine(0.18, Settle(290, 185, 0.012)).Struck() + wires).Drive(1.5);
}

Signal Clap() {
    // Snaps at 0 and 9 ms are followed by a longer one at 18 ms, so all three are evenly spaced
    // and the last rings out.
    return Snap(0.03, 1300, 1.5).Repeated(2, 0.009) + Snap(0.26, 1400, 1.2).After(0.018);
}

Signal Rim() {
    return Snap(0.05, 1750, 6) + Sine(0.07, 470).Struck().Peak(0.6);
}

Signal ClosedHat() {
    return Metal(0.09, 6000);
}

Signal OpenHat() {
    return Metal(0.45, 5500);
}

Signal Shaker() {
    return Noise(0.12).BandPass(6000, 1.6).Struck(0.014);
}

Signal Tom() {
    return Sine(0.45, Settle(190, 105, 0.06)).Struck() + Snap(0.04, 1200).Peak(0.3);
}

Signal Cymbal() {
    return Metal(2.8, 3500);
}

Signal RoundBass(double hertz, double seconds) {
    // The release of 0.05 begins 0.01 seconds before the written end, as only 0.04 is added.
    return Bent(seconds + 0.04, hertz, 1, Settle(1.9, 1, 0.12)).Gain(Settle(1, 0.6, 0.3)).Held(0.005, 0.05);
}

Signal SynthBass(double hertz, double seconds) {
    const double length = seconds + 0.02;
    // The high-pass at one and a half times the pitch thins out the saws' fundamental, which the
    // plain sine then supplies without beating.
    const Signal edge = Ensemble(length, hertz, 0.004).LowPass(Settle(1900, 380, 0.07), 1.5).HighPass(1.5 * hertz);
    return (edge.Gain(0.6) + Sine(length, hertz)).Held(0.003, 0.03);
}

Signal SlapBass(double hertz, double seconds) {
    return (Pluck(seconds + 0.03, hertz, 2600).LowPass(Settle(3500, 600, 0.07), 1.6)).Drive(1.6).Held(0.002, 0.02);
}

Signal Pad(double hertz, double seconds) {
    return Ensemble(seconds + 0.6, hertz, 0.005).LowPass({900, 1900, 1200}).Held(0.25, 0.7);
}

Signal ElectricPiano(double hertz, double seconds) {
    const double length = seconds + 0.15;
    const Signal tine = Sine(0.14, hertz * 7).Struck().Gain(0.1);
    return (Bent(length, hertz, 1, Settle(1.9, 0.6, 0.3)) + tine)
        .Gain(Settle(1, 0, 1.1).Wobble(0.12, 4.5))
        .Held(0.003, 0.18);
}

Signal Organ(double hertz, double seconds) {
    Signal drawbars;
    // Each harmonic is as much weaker as it is higher: 1, 1/2, 1/3, 1/4 and 1/6. The first `Add`
    // gives the empty signal its length.
    for (const double harmonic : {1, 2, 3, 4, 6})
        drawbars.Add(Sine(seconds + 0.03, Curve(hertz * harmonic).Wobble(0.003, 6.4)), 0, 1 / harmonic);
    return drawbars.Held(0.005, 0.04);
}

Signal SynthPluck(double hertz, double seconds) {
    return Pulse(seconds + 0.35, hertz, 0.3).LowPass(Settle(4200, 700, 0.06), 1.4).Struck(0.002);
}

Signal CleanGuitar(double hertz, double seconds) {
    return Pluck(seconds + 0.02, hertz, 4000).HighPass(300).LowPass(4500);
}

Signal PowerChord(double hertz, double seconds) {
    const double length = seconds + 0.03;
    const Signal strings =
        Pluck(length, hertz, 3000) + Pluck(length, hertz * 1.498, 3000) + Pluck(length, hertz * 2.003, 3000);
    // Below 0.15 seconds the cutoff falls from 3200 towards 700, as if the palm lay on the
    // strings; longer notes keep theirs at 3600.
    const Curve palm = seconds < 0.15 ? Settle(3200, 700, 0.04) : Curve(3600);
    // The strings are driven together, so that they distort each other, and the low-passes come
    // afterwards to tame the harmonics which that adds.
    return strings.Drive(14).LowPass(palm, 1.1).LowPass(4500).HighPass(100).Held(0.002, 0.03);
}

Signal Lead(double hertz, double seconds) {
    const Signal tone = Ensemble(seconds + 0.1, Singing(hertz, 0.007), 0.003).LowPass(Settle(4800, 2400, 0.18), 1);
    return tone.Gain(Settle(1, 0.7, 0.2)).Held(0.008, 0.13);
}

Signal Flute(double hertz, double seconds) {
    const double length = seconds + 0.08;
    const Signal breath = Noise(length).BandPass(2 * hertz, 5).Gain(Settle(0.7, 0.2, 0.06));
    return (Bent(length, Singing(hertz, 0.007), 1, 0.75) + breath).Held(0.03, 0.12);
}

Signal Brass(double hertz, double seconds) {
    // The first factor opens the filter within the attack, the second halves it more slowly: the
    // cutoff starts at 500, overshoots, and settles on 2600.
    const Curve lips = Settle(500, 5200, 0.035) * Settle(1, 0.5, 0.2);
    return Ensemble(seconds + 0.06, Singing(hertz, 0.005) * Settle(0.97, 1, 0.02), 0.003)
        .LowPass(lips, 1.1)
        .Held(0.012, 0.08);
}

Signal LeadGuitar(double hertz, double seconds) {
    const double length = seconds + 0.06;
    const Signal string = Saw(length, Singing(hertz, 0.014) * Settle(0.96, 1, 0.025)).LowPass(Settle(3000, 1200, 0.2));
    return (string + Snap(0.03, 2000).Peak(0.4)).Drive(6).LowPass(3200, 1.2).LowPass(5000).Held(0.004, 0.07);
}

Signal Bell(double hertz, double seconds) {
    return Bent(seconds + 0.9, hertz, 4, Settle(0.9, 0.1, 0.1)).Struck(0.002) +
           Sine(0.6, hertz * 2.003).Struck().Gain(0.25);
}

Signal Marimba(double hertz, double seconds) {
    return Sine(seconds + 0.3, hertz).Struck(0.002) + Sine(0.1, hertz * 4).Struck().Gain(0.35) +
           Snap(0.015, 1500).Peak(0.1);
}

Signal SteelDrum(double hertz, double seconds) {
    const double length = seconds + 0.7;
    // The upper partials have slower attacks than the fundamental, 25 and 15 ms against 4, so the
    // tone blooms after the stroke.
    return Sine(length, hertz).Struck(0.004) + Sine(length * 0.9, hertz * 2.005).Struck(0.025).Gain(0.7) +
           Sine(length * 0.5, hertz * 3.01).Struck(0.015).Gain(0.3) + Clang(0.1, hertz * 2.4).Peak(0.15);
}

}  // namespace content::synth
