#pragma once

#include <string_view>
#include <vector>

// Music as text. Time is counted in steps, sixteen to the bar, and pitch in semitones, with middle C ("C4") at 60.
// Whatever does not parse, or does not fill its bar, throws and so stops the build.
namespace content::synth {

inline constexpr int kStepsPerBar = 16;
inline constexpr int kOctave = 12;

struct Note {
    int step = 0;
    int length = 1;
    int pitch = 0;
    double force = 1;
};

struct Chord {
    int root = 0;                ///< semitones above C
    std::vector<int> intervals;  ///< above the root: the third, the fifth and perhaps the seventh
};

double HertzOf(int pitch);

/// "Am F#m7 Bbmaj7 Esus4 G7": one chord for each bar.
std::vector<Chord> ParseChords(std::string_view text);

/// "E5:6 D5 r:4 C5+E5:4 | ...": a note, several joined by "+", or "r" for a rest, with its length in steps after a
/// colon; without one it lasts two. A "|" must fall on a bar line.
std::vector<Note> ParseTune(std::string_view text);

/// "1-.5 ..8. x-.o ...<": one character for each step, repeated to fill the bars from `firstBar` up to `endBar`, and
/// fitted to their chords. Spaces are for the eye.
///   x o      the whole chord, or a drum: hard and soft
///   1 3 5 7  that note of the chord, in the bass; 8 is the octave and 9 the third above that
///   <        the semitone below the next bar's root
///   - .      hold, and rest
std::vector<Note> ParsePattern(std::string_view text, const std::vector<Chord>& chords, int firstBar, int endBar);

}  // namespace content::synth
