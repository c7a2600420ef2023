#pragma once

#include "content/sound/synth/signal.h"

// Larger layers that several families of effects share. Each has a peak of 1.
namespace content::synth {

/// An explosion: a crack, a boom that settles on `hertz`, and a rolling tail.
Signal Blast(double seconds, double hertz);
/// Sheet metal giving way.
Signal Dent(double seconds, double hertz);
/// Glass bursting, and tinkling down.
Signal Shards(double seconds, int seed);
/// Bits of metal landing, fewer and fainter as time goes on.
Signal Debris(double seconds, int seed);
/// An electric motor moving a joint.
Signal Servo(double seconds, const Curve& hertz);
/// A steady flame under pressure: a rocket or a booster.
Signal Jet(double seconds, const Curve& hertz);

}  // namespace content::synth
