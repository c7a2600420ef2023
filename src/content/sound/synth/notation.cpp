/*
 * Turns text into notes and chords on a grid of steps. Both tunes and patterns are split into
 * signs that move a step counter on; a tune names its pitches outright, while a pattern looks them
 * up in the chord of the current bar. So `ParseChords` has to run before `ParsePattern`. Bass
 * notes and full chords are each folded into an octave of their own, which keeps them in register
 * whatever the root.
 */
#include "content/sound/synth/notation.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace content::synth {
namespace {

constexpr int kLowestBass = 31;     // G1
constexpr int kLowestInChord = 55;  // G3
constexpr double kSoft = 0.5;

[[noreturn]] void Refuse(std::string_view why, std::string_view text) {
    throw std::invalid_argument(fmt::format("{}: \"{}\"", why, text));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream{std::string{text}};
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty words are dropped, so double spaces do no harm.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

/// Takes a letter and its accidental from the front of `text`, and gives the semitones above C.
int TakeNoteName(std::string_view& text) {
    // The position in this string is the number of semitones: C is 0, E is 4, F is 5, B is 11.
    // `text` must not be empty.
    const std::size_t natural = std::string_view{"C D EF G A B"}.find(text.front());
    if (natural == std::string_view::npos) Refuse("Not a note", text);
    const int shift = text.substr(1, 1) == "#" ? 1 : text.substr(1, 1) == "b" ? -1 : 0;
    text.remove_prefix(shift == 0 ? 1 : 2);
    // May leave the octave: "Cb" gives -1 and "B#" gives 12.
    return static_cast<int>(natural) + shift;
}

int ParsePitch(std::string_view text) {
    const int semitones = TakeNoteName(text);
    // "C4" gives 0 + 12 * 5 = 60. What follows the name must start with a number, or `std::stoi`
    // throws.
    return semitones + kOctave * (std::stoi(std::string{text}) + 1);
}

/// The same note in the octave that begins at `lowest`. Chords that are folded so move by small steps.
int Fold(int semitones, int lowest) {
    // The remainder of a negative number is negative, hence the second step. A, 9, folded to 31:
    // -22 leaves -10, which becomes 2, so the result is 33.
    return lowest + ((semitones - lowest) % kOctave + kOctave) % kOctave;
}

std::vector<int> PitchesFor(char sign, const Chord& chord, const Chord& next) {
    const int root = Fold(chord.root, kLowestBass);
    switch (sign) {
        case '1': return {root};
        case '3': return {root + chord.intervals[0]};
        case '5': return {root + chord.intervals[1]};
        // A chord without a seventh plays the octave of its root instead.
        case '7': return {root + (chord.intervals.size() > 2 ? chord.intervals[2] : kOctave)};
        case '8': return {root + kOctave};
        case '9': return {root + kOctave + chord.intervals[0]};
        case '<': return {Fold(next.root, kLowestBass) - 1};
        case '.': return {};
        case 'x':
        case 'o': break;
        default: Refuse("Not a step", {&sign, 1});
    }
    // Each note is folded by itself, so the root need not be the lowest. A minor becomes 57, 60,
    // 64.
    std::vector<int> pitches{Fold(root, kLowestInChord)};
    for (const int interval : chord.intervals) pitches.push_back(Fold(root + interval, kLowestInChord));
    return pitches;
}

}  // namespace

double HertzOf(int pitch) {
    constexpr int kConcertA = 69;
    // The cast keeps the division from dropping fractions: 60 gives about 261.6 Hz, 81 gives 880.
    return 440 * std::exp2(static_cast<double>(pitch - kConcertA) / kOctave);
}

std::vector<Chord> ParseChords(std::string_view text) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {4, 7}}, {"m", {3, 7}}, {"sus4", {5, 7}}, {"7", {4, 7, 10}}, {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}}};
    std::vector<Chord> chords;
    for (const std::string& word : Split(text, ' ')) {
        std::string_view kind = word;
        // Shortens `kind` to what follows the root, so "F#m7" leaves 6 and "m7".
        const int root = TakeNoteName(kind);
        if (!kKinds.contains(kind)) Refuse("Not a chord", word);
        chords.push_back({root, kKinds.at(kind)});
    }
    return chords;
}

std::vector<Note> ParseTune(std::string_view text) {
    std::vector<Note> notes;
    int step = 0;
    for (const std::string& word : Split(text, ' ')) {
        if (word == "|") {
            if (step % kStepsPerBar != 0) Refuse(fmt::format("A bar line falls on step {}", step), text);
            continue;
        }
        const std::vector<std::string> parts = Split(word, ':');
        const int length = parts.size() > 1 ? std::stoi(parts[1]) : 2;
        for (const std::string& name : Split(parts.at(0), '+')) {
            // A rest adds no note, but its length still moves the step on below.
            if (name != "r") notes.push_back({step, length, ParsePitch(name)});
        }
        step += length;
    }
    return notes;
}

std::vector<Note> ParsePattern(std::string_view text, const std::vector<Chord>& chords, int firstBar, int endBar) {
    std::string signs{text};
    std::erase(signs, ' ');
    // The length must divide a bar or be a multiple of one: 8 and 32 signs fit, 12 do not. Empty
    // text has to be refused here, as the loop takes a remainder by the size.
    if (signs.empty() || (signs.size() % kStepsPerBar != 0 && kStepsPerBar % signs.size() != 0))
        Refuse("A pattern does not fit into bars", text);

    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    for (int step = firstBar * kStepsPerBar; step < endBar * kStepsPerBar; ++step) {
        const char sign = signs[static_cast<std::size_t>(step - firstBar * kStepsPerBar) % signs.size()];
        if (sign == '-') {
            // Lengthens every note of the last sign, so "x--" lasts three steps. After a rest, or
            // at the very start, there is nothing to lengthen.
            for (std::size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].length;
            continue;
        }
        firstHeld = notes.size();
        const auto bar = static_cast<std::size_t>(step / kStepsPerBar);
        // The bar is counted from the start of the chords, not from `firstBar`, and `at` throws if
        // it has no chord. The next chord wraps round, so "<" in the last bar leads back to the
        // first.
        for (const int pitch : PitchesFor(sign, chords.at(bar), chords[(bar + 1) % chords.size()]))
            notes.push_back({step, 1, pitch, sign == 'o' ? kSoft : 1});
    }
    return notes;
}

}  // namespace content::synth
