#pragma once

#include <deque>

#include "content/sound/synth/notation.h"
#include "content/sound/synth/signal.h"

namespace content::synth {

/// Plays one note that is held for `seconds`; it may ring on after that.
using Instrument = std::function<Signal(double hertz, double seconds)>;
using Drum = Signal (*)();

/// A tune played by one instrument, for a jingle. See `ParseTune`.
Signal Phrase(const Instrument& instrument, double beatsPerMinute, std::string_view tune);

/// A player's place in the mix.
struct Seat {
    double level = 0;  ///< in decibels against the others; measured, so it means the same for every instrument
    double pan = 0;    ///< from -1, left, to 1
    double reverb = 0.1;
    double echo = 0;    ///< of a dotted eighth, from the other side
    bool wide = false;  ///< doubled a moment later in the other ear
    int octave = 0;
};

/// A small sequencer. Bars count from 0, and a range leaves out its end.
///
///     Song song{110, "Am F C G"};
///     song.Add(KickDrum, {}).Play("x...", 0, 4);
///     song.Add(Lead, {.level = -2}).Sing("E5:8 C5:8 | A4:16", 0);
class Song {
public:
    class Part {
    public:
        /// See `ParsePattern`.
        Part& Play(std::string_view pattern, int firstBar, int endBar);
        /// See `ParseTune`.
        Part& Sing(std::string_view tune, int firstBar);

    private:
        friend class Song;
        Part(const Song& owner, Instrument played, Seat place)
            : song(owner), instrument(std::move(played)), seat(place) {}

        const Song& song;
        Instrument instrument;
        Seat seat;
        bool isDrum = false;
        std::vector<Note> notes;
    };

    /// It has as many bars as chords. `swing` delays every second step by that share of a step.
    Song(double beatsPerMinute, std::string_view chordNames, double swing = 0);
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    Part& Add(Instrument instrument, Seat seat);
    Part& Add(Drum drum, Seat seat);

    /// Played once, with the last notes left to ring.
    Channels Performed() const;
    /// Exactly as long as its bars, to be repeated.
    Channels Looped() const;

private:
    double stepSeconds;
    double swingSeconds;
    std::vector<Chord> chords;
    std::deque<Part> parts;
};

}  // namespace content::synth
