/*
 * Turns written music into sound. `Play` and `Sing` only collect notes, counted in steps from the
 * start of the song. `Performed` then renders each part, brings it to its seat's loudness, pans it
 * and feeds one hall that the parts share, and `Looped` folds that result to the length of the
 * bars.
 */
#include "content/sound/synth/song.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/sound/synth/mastering.h"
#include "engine/math/random.h"

namespace content::synth {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr double kHallSeconds = 1.9;
constexpr double kDoublingDelay = 0.017;

// At 120 beats a minute a step lasts 60 / 120 / 4 = 0.125 s.
double StepSeconds(double beatsPerMinute) {
    return 60 / beatsPerMinute / kStepsPerBeat;
}

Signal PlayNotes(const Instrument& instrument, const std::vector<Note>& notes, double stepSeconds,
                 double swingSeconds) {
    constexpr double kLegato = 0.92;               // the share of its length for which a note is held
    std::map<std::pair<int, int>, Signal> played;  // by pitch and length: music repeats itself, and this is the cost
    // Seeded by the number of notes, so a part sounds the same each time it is rendered, but one
    // more note changes the touch of the others.
    engine::RandomStream touch{notes.size()};
    Signal out;
    for (const Note& note : notes) {
        const auto [entry, isNew] = played.try_emplace({note.pitch, note.length});
        if (isNew) entry->second = instrument(HertzOf(note.pitch), note.length * stepSeconds * kLegato);
        const double accent = note.step % kStepsPerBeat == 0 ? 1 : 0.88;
        out.Add(entry->second, note.step * stepSeconds + note.step % 2 * swingSeconds,
                note.force * accent * touch.Range(0.9f, 1.f));
    }
    return out;
}

/// Pans at constant power.
void AddPanned(Channels& mix, const Signal& signal, double pan, double gain, double delay = 0) {
    // The angle runs from 0 to a quarter turn. A pan of 0 gives an eighth, where both sides get
    // 0.707, and the squares of the two gains add up to 1 at each pan.
    const double angle = (pan + 1) * kTurn / 8;
    mix[0].Add(signal, delay, gain * std::cos(angle));
    mix[1].Add(signal, delay, gain * std::sin(angle));
}

}  // namespace

Signal Phrase(const Instrument& instrument, double beatsPerMinute, std::string_view tune) {
    return PlayNotes(instrument, ParseTune(tune), StepSeconds(beatsPerMinute), 0).Peak(1);
}

Song::Part& Song::Part::Play(std::string_view pattern, int firstBar, int endBar) {
    for (Note note : ParsePattern(pattern, song.chords, firstBar, endBar)) {
        // Compares with the last note only, so it relies on the notes of a chord coming one after
        // another.
        if (isDrum && !notes.empty() && notes.back().step == note.step) continue;  // one stroke for the whole chord
        note.pitch += kOctave * seat.octave;
        notes.push_back(note);
    }
    return *this;
}

Song::Part& Song::Part::Sing(std::string_view tune, int firstBar) {
    for (Note note : ParseTune(tune)) {
        note.step += firstBar * kStepsPerBar;
        note.pitch += kOctave * seat.octave;
        notes.push_back(note);
    }
    return *this;
}

// `swingSeconds` reads the member `stepSeconds`, which therefore has to be declared before it.
Song::Song(double beatsPerMinute, std::string_view chordNames, double swing)
    : stepSeconds(StepSeconds(beatsPerMinute)), swingSeconds(swing * stepSeconds), chords(ParseChords(chordNames)) {}

Song::Part& Song::Add(Instrument instrument, Seat seat) {
    // A deque leaves its elements in place when it grows at the end, so parts handed out earlier
    // stay valid.
    return parts.emplace_back(Part{*this, std::move(instrument), seat});
}

Song::Part& Song::Add(Drum drum, Seat seat) {
    // The stroke is rendered once, here, and repeated whatever the pitch or length of the note.
    Part& part = Add([stroke = drum()](double, double) { return stroke; }, seat);
    part.isDrum = true;
    return part;
}

Channels Song::Performed() const {
    Channels mix(2);
    Signal hall;
    for (const Part& part : parts) {
        const Seat& seat = part.seat;
        const Signal dry = PlayNotes(part.instrument, part.notes, stepSeconds, swingSeconds);
        // A part that measures -20 dB, in a seat at -2, is raised by 18 dB.
        const double gain = FromDecibels(seat.level - Loudness({dry}));
        if (seat.wide) {
            // Two copies, each with half the power, are together about as loud as one.
            AddPanned(mix, dry, -0.8, gain / std::numbers::sqrt2);
            AddPanned(mix, dry, 0.8, gain / std::numbers::sqrt2, kDoublingDelay);
        } else {
            AddPanned(mix, dry, seat.pan, gain);
        }
        if (seat.echo > 0) {
            const double delay = 3 * stepSeconds;
            // `Echo` keeps the sound it repeats, so the whole is moved by one delay to keep that
            // first copy off the dry note.
            AddPanned(mix, dry.LowPass(2500).Echo(delay, 0.35), seat.pan > 0 ? -0.7 : 0.7, gain * seat.echo, delay);
        }
        hall.Add(dry, 0, gain * seat.reverb);
    }

    for (int side = 0; side < 2; ++side) mix[side].Add(hall.ReverbTail(kHallSeconds, side));
    const std::size_t length = std::max(mix[0].samples.size(), mix[1].samples.size());
    // Channels have to be of equal length.
    for (Signal& side : mix) side.samples.resize(length);
    return mix;
}

Channels Song::Looped() const {
    Channels mix = Performed();
    for (Signal& side : mix) side = side.Wrapped(static_cast<double>(chords.size()) * kStepsPerBar * stepSeconds);
    return mix;
}

}  // namespace content::synth
