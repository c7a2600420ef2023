/*
 * Speaks by sending a buzz and noise through resonances that move from letter to letter. `Say`
 * turns each column of the letter table into a curve over the whole call, then uses these curves
 * as filter frequencies and as loudness. Hiss takes a path of its own, past the resonances, and
 * joins at the end.
 */
#include "content/sound/synth/speech.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "content/sound/synth/sources.h"

namespace content::synth {
namespace {

/// What the mouth does for one letter: its three resonances, and how much of each kind of sound goes through it.
struct Mouth {
    char letter;
    double low, middle, high;
    // `voice` and `air` pass through the resonances, `hiss` does not. What a row leaves out is 0,
    // so the space is silent.
    double voice = 0;
    double air = 0;
    double hiss = 0;
};

constexpr Mouth kMouths[] = {
    {'a', 780, 1200, 2550, 1},
    {'e', 570, 1800, 2550, 1},
    {'i', 330, 2200, 2950, 0.8},
    {'o', 560, 880, 2450, 1},
    {'u', 350, 800, 2300, 0.8},
    {'y', 580, 1300, 2450, 0.9},
    {'l', 380, 1050, 2800, 0.5},
    {'m', 260, 1000, 2200, 0.3},
    {'n', 270, 1550, 2600, 0.3},
    {'r', 430, 1200, 1600, 0.7},
    {'w', 310, 650, 2200, 0.5},
    {'z', 280, 1600, 2600, 0.25, 0, 0.6},
    {'h', 650, 1500, 2500, 0, 0.8},
    {'f', 400, 1100, 2300, 0, 0.2, 0.25},
    {'s', 350, 1650, 2700, 0, 0, 1},
    {'p', 400, 850, 2200, 0, 0.5},
    {'t', 400, 1750, 2700, 0, 0.3, 0.6},
    {'k', 380, 1900, 2300, 0, 0.8, 0.15},
    {' ', 500, 1400, 2500},
};

// The reference points into the constant table, so it stays valid. Capitals are not in the table
// and throw.
const Mouth& MouthFor(char letter) {
    const auto found = std::ranges::find(kMouths, letter, &Mouth::letter);
    if (found == std::end(kMouths)) throw std::invalid_argument(fmt::format("No mouth can say '{}'", letter));
    return *found;
}

/// One property of the mouth as it glides from letter to letter.
Curve Glide(std::string_view sounds, double Mouth::*property) {
    std::vector<double> path;
    // Each value goes in twice, so that the mouth rests on a letter before it glides on: "ma"
    // gives 260, 260, 780, 780 for `low`.
    for (const char letter : sounds) path.insert(path.end(), 2, MouthFor(letter).*property);
    return Curve::Through(std::move(path));
}

}  // namespace

Signal Say(const Throat& throat, std::string_view sounds, double seconds, const Curve& tune) {
    const Curve pitch = (tune * throat.hertz).Wander(0.015, 14).Wander(0.01 + 0.2 * throat.rasp, 110, 1);
    const Signal cords = Saw(seconds, pitch).Gain(Curve(1).Wander(0.08 + 0.8 * throat.rasp, 70, 2));
    // The noises take the seeds 0, 1 and 2 to stay unrelated. The throat's own breath fades with
    // the voice, while the air of an h or a p sounds without it.
    const Signal breath = (cords + Noise(seconds).Gain(throat.breath)).Gain(Glide(sounds, &Mouth::voice)) +
                          Noise(seconds, 1).Gain(Glide(sounds, &Mouth::air) * 0.35);

    const auto formant = [&](double Mouth::*which, double resonance, double gain) {
        // A `size` of 0.8 moves the low resonance of an a from 780 to 975 Hz.
        return breath.BandPass(Glide(sounds, which) * (1 / throat.size), resonance).Gain(gain);
    };
    // Neighbouring resonances have opposite signs, or they would cancel in the valley between them.
    const Signal voice = formant(&Mouth::low, 5, 1) + formant(&Mouth::middle, 9, -1.3) +
                         formant(&Mouth::high, 11, 1.1) + breath.BandPass(3500 / throat.size, 10).Gain(-0.6);
    // Its band is fixed, so neither the size nor the rasp of the throat alters an s.
    const Signal hiss = Noise(seconds, 2).BandPass(6000, 2).Gain(Glide(sounds, &Mouth::hiss) * 0.3);
    // The fade out takes the last fifth of the call. `Peak` comes last, as the mix can have any
    // level.
    return (voice.Drive(1.2 + 3 * throat.rasp) + hiss).Held(0.015, seconds / 5).Peak(1);
}

}  // namespace content::synth
