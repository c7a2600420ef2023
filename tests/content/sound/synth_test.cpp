/*
 * Checks the synth's building blocks by their results: notation turned into timed notes, the pitch
 * of a plucked string, and the level of a signal folded into a loop. Notes are compared as start,
 * length, pitch number and strength, with times in sixteenths of a bar.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sound/synth/mastering.h"
#include "content/sound/synth/notation.h"
#include "content/sound/synth/sources.h"

namespace {

using namespace content::synth;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Notation, ReadsTunesAndRefusesABarOfTheWrongLength) {
    // A length left out counts as 2, so the rest fills steps 6 and 7 and the two notes joined by a
    // plus both start at 8. The first bar adds up to 6 + 2 + 8 = 16, while the last may stay
    // short.
    EXPECT_THAT(ParseTune("A4:6 r Bb3+F#4:8 | C4"), ElementsAre(FieldsAre(0, 6, 69, 1), FieldsAre(8, 8, 58, 1),
                                                                FieldsAre(8, 8, 66, 1), FieldsAre(16, 2, 60, 1)));
    EXPECT_THROW(ParseTune("A4:15 | C4"), std::invalid_argument);
    EXPECT_THROW(ParseTune("H4"), std::invalid_argument);
}

TEST(Notation, FitsPatternsToEachBarsChord) {
    const std::vector<Chord> chords = ParseChords("Am C");
    // Digits pick a note of the bar's chord (33 is the root of Am, 36 its third), dashes lengthen
    // it, and o plays the whole chord at half strength. The last sign leads into the next bar,
    // with 35 lying a semitone below the root of C.
    EXPECT_THAT(ParsePattern("1--. 3... o-.. ...<", chords, 0, 1),
                ElementsAre(FieldsAre(0, 3, 33, 1), FieldsAre(4, 1, 36, 1), FieldsAre(8, 2, 57, 0.5),
                            FieldsAre(8, 2, 60, 0.5), FieldsAre(8, 2, 64, 0.5), FieldsAre(15, 1, 35, 1)));
    EXPECT_THAT(ParsePattern("5... ....", chords, 1, 2), ElementsAre(FieldsAre(16, 1, 43, 1), FieldsAre(24, 1, 43, 1)));
    EXPECT_THROW(ParsePattern("x..", chords, 0, 1), std::invalid_argument);
}

TEST(Synth, APluckedStringIsInTune) {
    for (const double hertz : {55.0, 329.6, 1318.5}) {
        const Signal string = Pluck(1, hertz, 3000);
        const auto energyAt = [&](double ratio) { return Loudness({string.BandPass(hertz * ratio, 200)}); };
        EXPECT_GT(energyAt(1), std::max(energyAt(0.994), energyAt(1.006))) << hertz;  // a tenth of a semitone
    }
}

TEST(Synth, ALoopKeepsItsLevelThroughTheSeam) {
    const Signal middleOfTheFade = Signal{std::vector(SampleCount(0.1), 1.f)}.After(0.15);
    // Looping 1.4 s to 1 s leaves 0.4 s to fade, with its middle at 0.2 s, inside the window of
    // 0.15 to 0.25 s. The sine overlaps in step with itself and the noise does not, so a fade that
    // suits just one of them changes the other's level.
    for (const Signal& steady : {Sine(1.4, 400), Noise(1.4)})
        EXPECT_NEAR(Loudness({steady.Looped(1) * middleOfTheFade}), Loudness({steady * middleOfTheFade}), 0.4);
}

}  // namespace
