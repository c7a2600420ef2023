// The music. synth/notation.h explains how it is written down.

#include "content/sound/recipe.h"
#include "content/sound/synth/instruments.h"
#include "content/sound/synth/song.h"

namespace content {
namespace {

using namespace synth;

// Shared by all pieces, so that changing from one to another does not change the volume.
constexpr double kMusicLoudness = -16;

// A pattern has sixteen steps to the bar and the spaces only group them. The dashes hold the note
// for the whole bar, where the dots of kDownbeat leave silence after it.
constexpr std::string_view kWholeBar = "x--- ---- ---- ----";
constexpr std::string_view kWholeBarRoot = "1--- ---- ---- ----";
constexpr std::string_view kDownbeat = "x... .... .... ....";
// Only half a bar long. A pattern repeats until its range is full, so this one strikes on the
// second and fourth beats, just as "x..." strikes on every beat.
constexpr std::string_view kBackbeat = ".... x...";
constexpr std::string_view kSnareFill = ".... x... ..xo xoxx";

/// A cymbal at the start of each of these bars.
void MarkSections(Song& song, std::initializer_list<int> bars) {
    // One part serves all the sections. Ranges exclude their end, so bar to bar + 1 is a single
    // bar.
    Song::Part& cymbal = song.Add(Cymbal, {.level = -11, .pan = -0.3, .reverb = 0.2});
    for (const int bar : bars) cymbal.Play(kDownbeat, bar, bar + 1);
}

/// Plays `groove` up to `endBar`, with a fill in every eighth bar.
void PlayWithFills(Song::Part& snare, std::string_view groove, int firstBar, int endBar) {
    // Bars count from the start of the song and not from firstBar, so fills fall in bars 7, 15, 23
    // and 31, the last of each group of eight. Each bar is a Play call of its own, so a groove
    // should be one bar long or a divisor of it.
    for (int bar = firstBar; bar < endBar; ++bar) snare.Play(bar % 8 == 7 ? kSnareFill : groove, bar, bar + 1);
}

/// The hero's theme: a broad tune in A minor over pulsing synthesisers.
Channels HarbourLights() {
    // One chord to a bar, which makes 17: eight of verse, eight of chorus and a closing A minor.
    // At tempo 100 a bar lasts 2.4 s, so the piece takes about 41 s before the last notes fade.
    // The ranges below must agree with this count.
    Song song{100, "Am F C G  Am F C E  F G Em Am  Dm F Esus4 E  Am"};
    song.Add(KickDrum, {.level = -3, .reverb = 0})
        .Play("x... .... x... ....", 0, 8)
        .Play("x...", 8, 16)
        .Play(kDownbeat, 16, 17);
    // The snare waits until bar 4, so the first four bars have only the kick to carry the beat,
    // and its fills fall in bars 7 and 15, right before the cymbals.
    PlayWithFills(song.Add(Snare, {.level = -4, .reverb = 0.45}), kBackbeat, 4, 16);
    song.Add(ClosedHat, {.level = -16, .pan = 0.3}).Play("o.x.", 2, 8).Play("ooxo", 8, 16);
    MarkSections(song, {0, 8, 16});
    song.Add(SynthBass, {.level = -4, .reverb = 0}).Play("1-1- 1-1- 1-1- 1-8-", 0, 16).Play(kWholeBarRoot, 16, 17);
    song.Add(Pad, {.level = -6, .reverb = 0.4, .wide = true}).Play(kWholeBar, 0, 17);
    song.Add(SynthPluck, {.level = -11, .pan = -0.5, .reverb = 0.2, .echo = 0.5, .octave = 2}).Play("1585 9585", 0, 16);

    // Nine bars, one more than the section, so that the last A lands on the closing chord in bar
    // 16. The long A5 in bar 14 is the fourth of Esus4, and it resolves to G# as the chord turns
    // into E.
    constexpr std::string_view kChorus =
        "A5:6 G5 F5:4 C5:4 | G5:6 F5 D5:4 B4:4 | E5:4 G5:4 B5:6 G5 | A5:12 E5:4 | "
        "F5:6 E5 D5:4 A5:4 | A5:6 G5 F5:4 C5:4 | B4:4 E5:4 A5:8 | G#5:12 r:4 | A5:16 |";
    song.Add(Lead, {.level = -2, .reverb = 0.35, .echo = 0.3})
        .Sing(
            "E5:6 D5 C5:4 A4:4 | C5:6 D5 C5 A4:6 | G4:4 C5:4 E5:4 G5:4 | D5:12 r:4 | "
            "E5:6 D5 C5:4 A4:4 | C5:6 D5 F5:4 A5:4 | G5:6 E5 C5:4 E5:4 | B4:8 G#4:4 B4:4 |",
            0)
        .Sing(kChorus, 8);
    // The brass doubles the lead's chorus an octave lower, from the same string, so an edit to the
    // tune reaches both.
    song.Add(Brass, {.level = -7, .pan = 0.3, .reverb = 0.3, .octave = -1}).Sing(kChorus, 8);
    return song.Performed();
}

/// A lazy shuffle in D for electric piano and flute.
Channels SlowTide() {
    // Twelve bars and a closing Dmaj7, about 37 s at tempo 84. The last argument sets the swing,
    // which turns the even steps into a shuffle; the straight pieces leave it out.
    Song song{84, "Gmaj7 F#m7 Em7 A7  Gmaj7 F#m7 Bm7 E7  Em7 F#m7 Gmaj7 A7  Dmaj7", 0.25};
    song.Add(KickDrum, {.level = -4, .reverb = 0}).Play("x... ...o ..x. ....", 0, 12).Play(kDownbeat, 12, 13);
    // This pattern is 32 steps long and so spans two bars, with the extra hit at the end of every
    // second one. Its range should hold an even number of bars.
    song.Add(Rim, {.level = -9, .pan = -0.15, .reverb = 0.3}).Play(".... x... .... x... .... x... .... x..o", 0, 12);
    song.Add(Shaker, {.level = -17, .pan = 0.4}).Play("xoxo", 0, 12);
    song.Add(RoundBass, {.level = -3, .reverb = 0}).Play("1--- --.5 ..8- 5-<-", 0, 12).Play(kWholeBarRoot, 12, 13);
    song.Add(ElectricPiano, {.level = -3, .reverb = 0.3, .wide = true})
        .Play("x--- --o- --x- --..", 0, 12)
        .Play(kWholeBar, 12, 13);
    // The bell waits four bars before it adds its figure, and stays out of the closing bar.
    song.Add(Bell, {.level = -14, .pan = -0.5, .reverb = 0.4, .echo = 0.4, .octave = 3})
        .Play(".... .... ..5. 7.9.", 4, 12);
    // Thirteen bars of tune, one for each chord. A note without a number lasts two steps, so "r B4
    // D5 F#5:6 E5 D5" adds up to the sixteen of a bar. A bar that adds up to more or less would
    // shift everything after it against the chords.
    song.Add(Flute, {.level = -3, .pan = 0.1, .reverb = 0.35, .echo = 0.2})
        .Sing(
            "r B4 D5 F#5:6 E5 D5 | E5:6 C#5 A4:8 | r G4 B4 D5:6 B4 G4 | A4:6 B4 C#5:4 E5:4 | "
            "r B4 D5 F#5:6 G5 A5 | A5:6 E5 C#5:8 | r D5 F#5 A5:4 F#5 D5 B4 | G#4:6 B4 D5:8 | "
            "G5:6 F#5 E5:4 B4:4 | A5:6 F#5 E5:4 C#5:4 | B4 D5 F#5 B5:6 A5:4 | G5:6 E5 C#5:4 E5:4 | D5:16 |",
            0);
    return song.Performed();
}

/// A breakbeat in D minor. It is heard longest of all, so it leaves room: groove, verse, chorus, and a quiet verse.
Channels RooftopPatrol() {
    // The space at the end is needed: the string is joined to others below, and without it the
    // last A7 would run into the next chord's name.
    const std::string verseChords = "Dm7 Dm7 Bbmaj7 C  Dm7 Dm7 Gm7 A7 ";
    // Four sections of eight bars make 32, about 71 s at tempo 108. It ends on A7, the dominant,
    // which leads back to the Dm7 of bar 0, so there is no closing bar as in the pieces that end.
    Song song{108, verseChords + verseChords + "Bbmaj7 C Am7 Dm7  Gm7 C Fmaj7 A7 " + verseChords, 0.12};
    // The kick is silent from bar 24 to 28 and returns in a thinner pattern for the last four
    // bars, which builds up again towards the repeat.
    song.Add(KickDrum, {.level = -2, .reverb = 0})
        .Play("x... ..x. ..x. .... x... ..x. ..x. .o..", 0, 24)
        .Play("x... .... ..o. ....", 28, 32);
    // Stops at bar 24, where the rim takes over the backbeat for the quiet verse.
    PlayWithFills(song.Add(Snare, {.level = -4, .reverb = 0.2}), ".... x... .o.. x...", 0, 24);
    song.Add(Rim, {.level = -11, .pan = 0.2, .reverb = 0.4, .echo = 0.4}).Play(kBackbeat, 24, 32);
    song.Add(ClosedHat, {.level = -16, .pan = 0.3}).Play("x.o. x.oo", 0, 16).Play("xoxo", 16, 24).Play("..o.", 24, 32);
    // A fill in the very last bar, which leads over the seam into bar 0.
    song.Add(Tom, {.level = -7, .pan = -0.3}).Play(".... .... x..x ..xo", 31, 32);
    MarkSections(song, {0, 16, 24});
    // A two-bar pattern for the first three sections, then a sparse one-bar pattern that leaves
    // room in the quiet verse.
    song.Add(SynthBass, {.level = -3, .reverb = 0})
        .Play("1--. ..1- ..8. 7-5- 1--. ..1- ..5- 1.<-", 0, 24)
        .Play("1--- ---- --1- ----", 24, 32);
    song.Add(ElectricPiano, {.level = -6, .reverb = 0.25, .wide = true}).Play("x--. ..x- .... o-..", 0, 24);
    song.Add(Pad, {.level = -9, .reverb = 0.4, .wide = true}).Play(kWholeBar, 16, 32);
    song.Add(SynthPluck, {.level = -12, .pan = -0.5, .echo = 0.5, .octave = 2})
        .Play("1.5. 8.57 .5.8 .95.", 4, 8)
        .Play("1.5. 8.57 .5.8 .95.", 16, 24);

    // Eight bars, sung twice: by the brass from bar 8 and by the bell from bar 24, over the same
    // chords, so the tune fits in both places.
    constexpr std::string_view kVerse =
        "D5:3 F5:3 A5:4 G5 F5 G5 | A5:3 F5:3 D5:6 r:4 | D5:3 F5:3 A5:4 G5 F5 D5 | E5:3 G5:3 C5:6 r:4 | "
        "D5:3 F5:3 A5:4 G5 F5 G5 | A5:3 C6:3 A5:6 r:4 | Bb5:3 A5:3 G5:4 F5 D5 F5 | E5:6 C#5:6 r:4 |";
    song.Add(Brass, {.level = -4, .reverb = 0.25, .echo = 0.25, .octave = -1}).Sing(kVerse, 8);
    song.Add(Lead, {.level = -4, .reverb = 0.3, .echo = 0.3})
        .Sing(
            "F5:8 D5:4 F5:4 | G5:8 E5:4 G5:4 | A5:6 G5 E5:4 C5:4 | D5:12 r:4 | "
            "Bb4:4 D5:4 F5:4 G5:4 | E5:6 F5 G5:8 | A5:6 G5 F5:4 C5:4 | E5:8 G5:4 C#5:4 |",
            16);
    song.Add(Bell, {.level = -6, .pan = 0.2, .reverb = 0.4, .echo = 0.4}).Sing(kVerse, 24);
    // Looped and not Performed, to match LoopingPiece in the table below. A song's ending and its
    // entry there have to be changed together.
    return song.Looped();
}

/// Four to the floor in E minor, with a galloping bass.
Channels Redline() {
    const std::string verseChords = "Em Em C D  Em Em C B ";
    // Three sections of eight bars, 24 in all, or about 44 s at tempo 132. The last chord is B,
    // the dominant of E minor, which pulls back to the start.
    Song song{132, verseChords + verseChords + "C D G Em  Am C D B"};
    song.Add(KickDrum, {.level = -1, .reverb = 0}).Play("x...", 0, 24);
    song.Add(Clap, {.level = -6, .reverb = 0.3}).Play(kBackbeat, 0, 24);
    // Starting at bar 7 makes the snare's first bar a fill, so it bursts in just ahead of the
    // cymbal at bar 8. Until then the clap alone keeps the backbeat.
    PlayWithFills(song.Add(Snare, {.level = -6, .reverb = 0.25}), kBackbeat, 7, 24);
    song.Add(ClosedHat, {.level = -17, .pan = 0.35}).Play("xo.o", 0, 24);
    song.Add(OpenHat, {.level = -15, .pan = -0.25}).Play("..x.", 4, 24);
    MarkSections(song, {0, 8, 16});
    // One long and two short steps in each beat make the gallop; the fourth beat breaks it with a
    // leap to the octave.
    song.Add(SynthBass, {.level = -3, .reverb = 0}).Play("1.11 1.11 1.11 8.15", 0, 24);
    // Choppy for the first sixteen bars, then with longer notes under the last eight, where the
    // pad comes in as well.
    song.Add(PowerChord, {.level = -8, .wide = true, .octave = 1})
        .Play("1--1 --1- ..1. 1.1.", 0, 16)
        .Play("1--- --1- ---- 1---", 16, 24);
    song.Add(Pad, {.level = -9, .reverb = 0.4, .wide = true, .octave = 1}).Play(kWholeBar, 16, 24);
    // Plays in the first and last sections and rests in the middle one, where the lead first
    // enters.
    song.Add(SynthPluck, {.level = -9, .pan = 0.5, .echo = 0.4, .octave = 2})
        .Play("8518 5195", 0, 8)
        .Play("8518 5195", 16, 24);
    song.Add(Lead, {.level = -2, .reverb = 0.25, .echo = 0.3})
        .Sing(
            "B4 E5 G5 F#5:4 E5 D5 E5 | B4:10 r A4 B4 | C5 E5 G5 A5:4 G5 E5 G5 | F#5:6 D5:6 A4:4 | "
            "B4 E5 G5 F#5:4 E5 D5 E5 | B5:10 r A5 G5 | G5:3 E5:3 C5 G5:3 E5:3 C5 | F#5:6 D#5:6 B4:4 |",
            8)
        .Sing(
            "G5:6 G5:6 E5:4 | A5:6 A5:6 F#5:4 | B5:6 A5 G5:4 D5:4 | E5:12 r:4 | "
            "C5:4 E5:4 A5:6 G5 | G5:6 E5:6 G5:4 | A5:6 F#5:6 A5:4 | B5:8 F#5:4 D#5:4 |",
            16);
    return song.Looped();
}

/// A chase in C minor over a ticking clock, which keeps leaning on the dominant and never comes to rest.
Channels AgainstTheClock() {
    // Sixteen bars, about 25 s at tempo 152, the shortest of the loops. G closes each group of
    // four chords, and the final G7 hands over to the C minor of bar 0.
    Song song{152, "Cm Cm Ab G  Cm Cm Db G  Fm Cm Ab G  Fm Ab G G7"};
    // Two beats pushed off the grid at first, then a kick on every beat from bar 8, which raises
    // the pressure without a change of tempo.
    song.Add(KickDrum, {.level = -2, .reverb = 0}).Play("x... ..x. ..x. ....", 0, 8).Play("x...", 8, 16);
    PlayWithFills(song.Add(Snare, {.level = -4, .reverb = 0.2}), ".... x... .... x..o", 0, 16);
    song.Add(Rim, {.level = -11, .pan = -0.5}).Play("x.o.", 0, 16);
    song.Add(ClosedHat, {.level = -16, .pan = 0.4}).Play("xoxo", 0, 16);
    // Two bars long, and silent for the first bar and a half, so the toms answer only in the
    // second half of every odd bar.
    song.Add(Tom, {.level = -8, .pan = 0.25}).Play(".... .... .... .... .... .... x..x ..x.", 0, 16);
    MarkSections(song, {0, 8});
    song.Add(SynthBass, {.level = -3, .reverb = 0}).Play("1.1. 8.11 .1.1 8.5.", 0, 16);
    // Four steps to the beat without a rest, each about 0.1 s long, which supplies the ticking.
    song.Add(Marimba, {.level = -9, .pan = 0.45, .echo = 0.2, .octave = 2}).Play("8535", 0, 16);
    song.Add(Pad, {.level = -8, .reverb = 0.3, .wide = true}).Play(kWholeBar, 0, 16);
    song.Add(Brass, {.level = -2, .reverb = 0.25, .octave = -1})
        .Sing(
            "C5 r C5 Eb5:4 D5 C5 G4 | C5 r C5 G5:6 r:4 | Ab5 r Ab5 G5:4 Eb5 C5 Eb5 | D5:6 B4:6 G4:4 | "
            "C5 r C5 Eb5:4 D5 C5 G4 | C5 r C5 G5:6 r:4 | Ab5 r Ab5 F5:4 Db5 F5 Ab5 | G5:6 D5:6 B4:4 |",
            0);
    // Takes the tune over from the brass at bar 8. Its last bar runs down and up through B, D, F
    // and G, the notes of G7, and so leads into the repeat.
    song.Add(Lead, {.level = -3, .reverb = 0.25, .echo = 0.2})
        .Sing(
            "F5:6 Ab5:6 C6:4 | G5:6 Eb5:6 C5:4 | Eb5:6 Ab5:6 C6:4 | B5:6 G5:6 D5:4 | F5:3 G5:3 Ab5 F5:3 G5:3 Ab5 | "
            "Ab5:3 Bb5:3 C6 Ab5:3 Bb5:3 C6 | B5:8 D6:8 | B5 G5 F5 D5 B4 D5 F5 G5 |",
            8);
    return song.Looped();
}

/// Funk in E Dorian: slapped bass, scratching guitar and a horn section.
Channels PierPressure() {
    const std::string verseChords = "Em7 A7 Em7 A7  Em7 A7 Cmaj7 B7 ";
    // Verse, middle part and verse again, each of eight bars, and a single Em7 to stop on: 25
    // bars, about 54 s at tempo 112. The verse chords are reused, which lets the riff return
    // unchanged at bar 16.
    Song song{112, verseChords + "Am7 D7 Gmaj7 Cmaj7  Am7 Bm7 Cmaj7 B7 " + verseChords + "Em7", 0.16};
    song.Add(KickDrum, {.level = -2, .reverb = 0}).Play("x..o ..x. ..x. .o..", 0, 24).Play(kDownbeat, 24, 25);
    PlayWithFills(song.Add(Snare, {.level = -4}), ".... x..o .o.. x...", 0, 24);
    // Joins at bar 8 to lift the middle part, and stays to the end of the last verse.
    song.Add(Clap, {.level = -9, .pan = -0.2, .reverb = 0.3}).Play(kBackbeat, 8, 24);
    song.Add(ClosedHat, {.level = -15, .pan = 0.3}).Play("xoxo xoxo xoxo xo..", 0, 24);
    song.Add(OpenHat, {.level = -15, .pan = 0.3}).Play(".... .... .... ..x.", 0, 24);
    MarkSections(song, {8, 16, 24});
    // Two bars to the pattern, so the bass answers itself before it repeats. The last bar is one
    // short note, as the whole band stops together.
    song.Add(SlapBass, {.level = -2, .reverb = 0})
        .Play("1-.8 ..1. .57. 8.5< 1-.1 ..8. 7-5. 3.<-", 0, 24)
        .Play("1--- .... .... ....", 24, 25);
    song.Add(CleanGuitar, {.level = -9, .pan = -0.55, .octave = 1}).Play("..xo .ox. o.xo .x.o", 0, 24);
    // Held chords under the flute in the middle part, then short stabs on the first two beats,
    // which leave gaps for the riff.
    song.Add(Organ, {.level = -10, .pan = 0.5, .reverb = 0.25})
        .Play(kWholeBar, 8, 16)
        .Play("x-.. ..x- .... ....", 16, 25);

    // Eight bars that leave long rests after their short phrases, such as ten steps in the second
    // bar, for the rhythm section to fill. The C# there belongs to A7 and gives the Dorian colour.
    constexpr std::string_view kRiff =
        "r B4:1 D5:1 E5 r:1 G5:3 E5 D5 E5 | C#5:3 A4:3 r:10 | r B4:1 D5:1 E5 r:1 G5:3 E5 D5 E5 | A5:3 G5:3 E5 r:8 | "
        "r B4:1 D5:1 E5 r:1 G5:3 E5 D5 E5 | C#5:3 E5:3 A5 r G5 A5:4 | B5:3 G5:3 E5 B5:3 G5:3 E5 | "
        "F#5 r:1 F#5:1 r D#5 B4:4 r:4 |";
    // Plays the riff in both verses, and rests in the middle part, where the flute has the tune.
    song.Add(Brass, {.level = -4, .pan = -0.15, .reverb = 0.2, .octave = -1})
        .Sing(kRiff, 0)
        .Sing(kRiff, 16)
        .Sing("E5:4", 24);
    // A second horn part at the written pitch, an octave above the first. It joins only at bar 16,
    // so the riff sounds bigger when it comes back.
    song.Add(Brass, {.level = -5, .pan = 0.25, .reverb = 0.25}).Sing(kRiff, 16).Sing("E5:4", 24);
    song.Add(Flute, {.level = -3, .reverb = 0.3, .echo = 0.25})
        .Sing(
            "E5:6 G5 A5:4 G5 E5 | F#5:6 D5 A4:8 | D5:6 F#5 G5:4 F#5 D5 | E5:6 C5 G4:8 | "
            "A4 C5 E5 G5:6 E5:4 | B4 D5 F#5 A5:6 F#5:4 | G5:4 B5:4 G5:4 E5:4 | F#5:3 A5:3 B5:6 r:4 |",
            8);
    return song.Performed();
}

/// Rock in A minor: damped verses, and a chorus with the chords left to ring.
Channels RustAndChrome() {
    const std::string verseChords = "Am Am C D  Am Am G E ";
    // Two verses, a chorus and a closing A minor: 25 bars, or about 43 s at tempo 140.
    Song song{140, verseChords + verseChords + "F C G Am  F C G E  Am"};
    song.Add(KickDrum, {.level = -2, .reverb = 0}).Play("x... ..x. x.x. ....", 0, 24).Play(kDownbeat, 24, 25);
    PlayWithFills(song.Add(Snare, {.level = -2, .reverb = 0.3}), kBackbeat, 0, 24);
    // The hats hand over at bar 16: closed in the verses, open in the chorus, on the same pattern.
    song.Add(ClosedHat, {.level = -14, .pan = 0.3}).Play("x.o.", 0, 16);
    song.Add(OpenHat, {.level = -13, .pan = 0.3}).Play("x.o.", 16, 24);
    // Bar 20 gets a cymbal too, halfway through the chorus, where its chords start over from F.
    MarkSections(song, {0, 8, 16, 20, 24});
    song.Add(RoundBass, {.level = -4, .reverb = 0}).Play("1-1- 1-1- 1-1- 1-5-", 0, 24).Play(kWholeBarRoot, 24, 25);
    // The dots cut the chords short in the verses, and the dashes of the chorus let them ring on.
    // The first verse repeats every two bars, the second every bar.
    song.Add(PowerChord, {.level = -3, .wide = true, .octave = 1})
        .Play("1--. 1.1- -.1. 1-1. 1.1. 1--. 1.11 1---", 0, 8)
        .Play("1-1. 1.1. 1.1- --1.", 8, 16)
        .Play("1--- --1- --1- 1-1-", 16, 24)
        .Play(kWholeBarRoot, 24, 25);
    song.Add(Organ, {.level = -11, .pan = -0.4, .reverb = 0.3, .octave = 1}).Play(kWholeBar, 16, 25);
    // The guitar leaves the first verse to the rhythm section. Its second call has nine bars, so
    // that the last A rings over the closing chord.
    song.Add(LeadGuitar, {.level = -3, .pan = 0.1, .reverb = 0.3, .echo = 0.3})
        .Sing(
            "r:4 A4 C5 D5 E5:4 D5 | C5 A4:6 r:8 | r:4 C5 D5 E5 G5:4 E5 | D5:10 r C5 D5 | "
            "E5:4 A5:4 G5 E5 D5 C5 | E5 A4:6 r:8 | D5:4 G5:4 D5 B4 G4 B4 | B4:4 E5:12 |",
            8)
        .Sing(
            "A5:6 G5 F5:4 A5:4 | G5:6 E5:10 | G5:6 A5 B5:4 G5:4 | A5:6 E5:10 | "
            "A5:6 G5 A5:4 C6:4 | C6:6 G5:10 | B5:4 A5:4 G5:4 D5:4 | E5:16 | A5:16 |",
            16);
    return song.Performed();
}

/// Reggae in G for steel drum: chords off the beat, and the kick held back for the second and the fourth.
Channels SaltAir() {
    // Sixteen bars and a closing G, about 52 s at tempo 78, with the strongest swing of all the
    // pieces.
    Song song{78, "G C G D  Em C G D  C D Bm Em  Am D G D  G", 0.28};
    // The kick falls on the second and fourth beats for eight bars, then on every beat, so the
    // second half drives harder.
    song.Add(KickDrum, {.level = -3, .reverb = 0}).Play(kBackbeat, 0, 8).Play("x...", 8, 16).Play(kDownbeat, 16, 17);
    song.Add(Rim, {.level = -8, .pan = -0.1, .reverb = 0.35, .echo = 0.3})
        .Play(".... x... .... x... .... x... ...o x..o", 0, 16);
    song.Add(ClosedHat, {.level = -16, .pan = 0.35}).Play("o.xo", 0, 16);
    // Fills in the last beat of bars 7 and 15, each answered by a cymbal in the next bar.
    song.Add(Tom, {.level = -9, .pan = -0.3}).Play(".... .... .... xoxx", 7, 8).Play(".... .... .... xoxx", 15, 16);
    MarkSections(song, {8, 16});
    song.Add(RoundBass, {.level = -1, .reverb = 0})
        .Play("1-.1 3-5- ..8- 5-3. 1-.1 ..5- 1-.. .53.", 0, 16)
        .Play(kWholeBarRoot, 16, 17);
    // On the third of every four steps, which is the offbeat of each beat. The organ fills in
    // around it.
    song.Add(CleanGuitar, {.level = -7, .pan = -0.5, .reverb = 0.25, .echo = 0.15, .octave = 1}).Play("..x.", 0, 16);
    song.Add(Organ, {.level = -10, .pan = 0.5}).Play(".oxo", 0, 16).Play(kWholeBar, 16, 17);
    // Seventeen bars of tune, the last a held third below the octave's root: B4 and G5 together
    // over the closing G.
    song.Add(SteelDrum, {.level = -2, .pan = 0.1, .reverb = 0.3, .echo = 0.15})
        .Sing(
            "B4 D5 G5:3 D5:1 B4 D5 r:4 | C5 E5 G5:3 E5:1 A5 G5 r:4 | B5:3 A5:1 G5 D5 B4 D5 G5:4 | "
            "F#5:3 E5:1 D5 A4:6 r:4 | B4 E5 G5:3 E5:1 B4 E5 r:4 | C5 E5 G5:3 E5:1 A5 G5 r:4 | "
            "D5:3 G5:1 B5 G5 D5 B4 D5:4 | A4:3 D5:1 F#5 A5:6 r:4 |",
            0)
        .Sing(
            "G5:3 G5:3 E5 G5 A5 G5:4 | F#5:3 F#5:3 D5 F#5 A5 F#5:4 | F#5:3 D5:3 B4 D5 F#5 B5:4 | G5:6 E5:6 r:4 | "
            "E5:3 E5:3 C5 E5 A5 E5:4 | D5:3 F#5:3 A5 F#5 E5 D5:4 | B4 D5 G5 B5:6 G5:4 | A5:4 F#5:4 D5:4 r:4 | "
            "B4+G5:16 |",
            8);
    return song.Performed();
}

// Ignores the take's number and leaves takes at 1 and loops at false, so a piece is one file named
// after its title, such as Slow Tide.wav.
Recipe Piece(Sound sound, std::string title, Channels (*perform)()) {
    return {sound, std::move(title), kMusicLoudness, [perform](int) { return perform(); }};
}

// Only marks the recipe as a loop and does not alter the sound, so the function given must itself
// end with Looped.
Recipe LoopingPiece(Sound sound, std::string title, Channels (*perform)()) {
    Recipe recipe = Piece(sound, std::move(title), perform);
    recipe.loops = true;
    return recipe;
}

}  // namespace

// The first three return Looped and have no closing bar, as their last chord leads back to the
// first. The others return Performed and end on a bar of their home chord.
std::vector<Recipe> Music() {
    return {
        LoopingPiece(Sound::CityMusic, "Rooftop Patrol", RooftopPatrol),
        LoopingPiece(Sound::DrivingMusic, "Redline", Redline),
        LoopingPiece(Sound::TimedQuestMusic, "Against the Clock", AgainstTheClock),
        Piece(Sound::MenuTheme, "Harbour Lights", HarbourLights),
        Piece(Sound::MenuLounge, "Slow Tide", SlowTide),
        Piece(Sound::RadioFunk, "Pier Pressure", PierPressure),
        Piece(Sound::RadioRock, "Rust and Chrome", RustAndChrome),
        Piece(Sound::RadioReggae, "Salt Air", SaltAir),
    };
}

}  // namespace content
