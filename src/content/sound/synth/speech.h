#pragma once

#include <string_view>

#include "content/sound/synth/signal.h"

namespace content::synth {

struct Throat {
    double hertz = 140;
    double size = 1;      ///< of the mouth, against a man's; a smaller one rings higher
    double breath = 0.1;  ///< the share of air in the voice
    double rasp = 0;      ///< 0..1: how much the voice breaks up
};

/// A short stylised call. Each letter of `sounds` takes the same time, so repeat one to hold it. There are the vowels
/// a e i o u and y (as in "the"), the voiced l m n r w z, the hissed f h s, the stops p t k, and a space for a gap.
/// `tune` multiplies the throat's pitch. Throws for any other letter.
Signal Say(const Throat& throat, std::string_view sounds, double seconds, const Curve& tune);

}  // namespace content::synth
