#pragma once

#include "content/sound/synth/signal.h"
#include "engine/math/random.h"

// Where signals come from. Whatever is random here follows from its length and its seed.
namespace content::synth {

// Raw and steady, with a peak of about 1.

Signal Sine(double seconds, const Curve& hertz);
Signal Saw(double seconds, const Curve& hertz);
/// `width` is the share of each cycle that is high: a half is hollow, less is nasal.
Signal Pulse(double seconds, const Curve& hertz, double width = 0.5);
/// A sine bent by another at `ratio` times its pitch: whole ratios are reedy, others metallic; `depth` is brightness.
Signal Bent(double seconds, const Curve& hertz, double ratio, const Curve& depth);
Signal Noise(double seconds, int seed = 0);
/// Single clicks of random size at random moments: filter them into gravel, fire or rain.
Signal Crackle(double seconds, const Curve& perSecond, int seed = 0);

// Whole events that die away, with a peak of 1: the layers from which effects are built.

/// A low knock whose pitch drops to `hertz`: the weight of a blow.
Signal Thump(double seconds, double hertz);
/// A burst of noise around `hertz`: the moment of contact.
Signal Snap(double seconds, double hertz, double resonance = 1);
/// A struck plate or bar of metal, with `hertz` as its lowest mode.
Signal Clang(double seconds, double hertz);
/// A latch or a bolt going home.
Signal Clack(double hertz);
/// Air rushing past, its colour following `hertz`.
Signal Whoosh(double seconds, const Curve& hertz, double crest = 0.5);
/// A plucked string; `brightness` is the cutoff of the pluck.
Signal Pluck(double seconds, double hertz, double brightness);

/// `count` events, each made anew, which start at random within `seconds`.
Signal Scatter(double seconds, int count, int seed, const std::function<Signal(engine::RandomStream&)>& make);

}  // namespace content::synth
