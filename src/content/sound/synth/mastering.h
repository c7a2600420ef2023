#pragma once

#include "content/sound/synth/signal.h"
#include "engine/audio/waveform.h"

namespace content::synth {

/// How loud the loudest tenth of a second is, in decibels below full scale, over all channels. Like the ear, it gives
/// little weight to deep bass and a little more to treble.
double Loudness(const Channels& channels);

/// Finishes a sound: brings it to `loudness` and holds its peaks down. One that does not loop also loses its silent
/// tail, and starts and ends on zero.
engine::Waveform Master(Channels channels, double loudness, bool loops);

}  // namespace content::synth
