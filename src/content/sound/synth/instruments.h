#pragma once

#include "content/sound/synth/signal.h"

// The band: each is a `Drum` or an `Instrument` for a `Song`.
namespace content::synth {

Signal KickDrum();
Signal Snare();
Signal Clap();
Signal Rim();
Signal ClosedHat();
Signal OpenHat();
Signal Shaker();
Signal Tom();
Signal Cymbal();

Signal RoundBass(double hertz, double seconds);
Signal SynthBass(double hertz, double seconds);
Signal SlapBass(double hertz, double seconds);

Signal Pad(double hertz, double seconds);
Signal ElectricPiano(double hertz, double seconds);
Signal Organ(double hertz, double seconds);
Signal SynthPluck(double hertz, double seconds);
Signal CleanGuitar(double hertz, double seconds);
/// Plays the fifth and the octave along with the note; short notes are damped.
Signal PowerChord(double hertz, double seconds);

Signal Lead(double hertz, double seconds);
Signal Flute(double hertz, double seconds);
Signal Brass(double hertz, double seconds);
Signal LeadGuitar(double hertz, double seconds);
Signal Bell(double hertz, double seconds);
Signal Marimba(double hertz, double seconds);
Signal SteelDrum(double hertz, double seconds);

}  // namespace content::synth
