// Short stylised calls: the tune and the vowels carry the meaning.

#include "content/sound/recipe.h"
#include "content/sound/synth/sources.h"
#include "content/sound/synth/speech.h"

namespace content {
namespace {

using namespace synth;

// Fields that are not named keep the defaults of `Throat`: here `size` and `breath`. Those that
// are named have to stay in the order of their declaration.
constexpr Throat kMan{.hertz = 135, .rasp = 0.05};
constexpr Throat kThug{.hertz = 150, .size = 1.04, .breath = 0.2, .rasp = 0.22};
constexpr Throat kWoman{.hertz = 270, .size = 0.85, .breath = 0.15, .rasp = 0.03};
constexpr Throat kOfficer{.hertz = 155, .rasp = 0.1};
// The two monsters have the lowest pitch, the largest size and by far the most breath and rasp of
// the throats here.
constexpr Throat kZombie{.hertz = 78, .size = 1.15, .breath = 0.6, .rasp = 0.75};
constexpr Throat kBoss{.hertz = 62, .size = 1.5, .breath = 0.5, .rasp = 0.9};

// `sounds` is only a view, so its text must outlive the recipe. The string literals below do; a
// temporary string would not.
struct Call {
    std::string_view sounds;
    double seconds;
    Curve tune;
};

using Treatment = Signal (*)(const Signal&);

Signal InTheStreet(const Signal& voice) {
    return voice.Reverb(0.45, 0.12);
}

/// A loudhailer, with the rush of its switch at the end.
Signal ThroughALoudhailer(const Signal& voice) {
    // The click of noise starts just as the voice ends. It is added after the distortion, so it
    // stays undistorted, but before the echo, so it sounds from the same place as the voice.
    const Signal squelch = Noise(0.07).BandPass(2200).Held(0.004, 0.02).Peak(0.2).After(voice.Seconds());
    // The order matters: the lows are cut before the drive so that they do not dominate the
    // distortion, and the low-pass afterwards trims the harsh overtones that the drive adds.
    return (voice.HighPass(480).Drive(3).LowPass(3200, 1.5) + squelch).Echo(0.11, 0.2);
}

// Multiplying a tone by a 31 Hz sine splits it into two, 31 Hz below and above. The boss's 62 Hz
// gives 31 and 93, which puts an octave below under the voice. The sine is made as long as the
// voice so that it covers all of it.
Signal Towering(const Signal& voice) {
    return (voice + (voice * Sine(voice.Seconds(), 31)).LowPass(900)).Drive(2).Reverb(1.2, 0.3);
}

// Makes one recipe with a take for each call, so adding a call to a list below is enough to add a
// take.
Recipe Voice(Sound sound, std::string name, double loudness, Throat throat, const std::vector<Call>& calls,
             Treatment treat = InTheStreet) {
    // Everything is captured by value: `calls` refers to a temporary list that is gone when the
    // recipe is run. The copy still holds views of the texts, not the texts themselves.
    return Varied(sound, std::move(name), loudness, static_cast<int>(calls.size()), [=](int take) {
        // The index is not checked, so `take` must lie between 0 and the number of calls less one,
        // the range that the count above announces.
        const Call& call = calls[static_cast<std::size_t>(take)];
        return treat(Say(throat, call.sounds, call.seconds, call.tune));
    });
}

}  // namespace

// Voices without a treatment sound as in the street; the two police calls go through the
// loudhailer and the roar gets `Towering`. Each call has its own length and tune, so takes of one
// sound may differ in duration: the roar lasts 1.6 s in one and 0.7 s in the other, before the
// reverb.
std::vector<Recipe> VoiceSounds() {
    return {
        Voice(Sound::ManAlarm, "ManAlarm", -16, kThug,
              {{"heeei", 0.4, {1.2, 1.6, 1.1}},
               {"hei iuuu", 0.65, {1.3, 1.4, 1.2, 1.65, 1}},
               {"hyyy", 0.3, {0.9, 1, 1.5}}}),
        Voice(Sound::ManAttack, "ManAttack", -16, kThug,
              {{"haaa", 0.3, {1.5, 1.6, 1.1}},
               {"iaaaa", 0.45, {1.2, 1.7, 1.5, 1.1}},
               {"kym oonn", 0.55, {1.2, 1.2, 1.6, 1}}}),
        Voice(Sound::ManPanic, "ManPanic", -16, kMan,
              {{"heeell p", 0.6, {1.9, 2.4, 2.2, 1.6}},
               {"nooouu", 0.65, {1.6, 2.3, 2.1, 1.4}},
               {"ryyynn", 0.55, {1.7, 2.3, 1.6}}}),
        Voice(Sound::ManHurt, "ManHurt", -17, kThug,
              {{"yyh", 0.22, {1.3, 0.85}}, {"uuf", 0.26, {1.25, 0.8}}, {"aau", 0.32, {1.4, 1.6, 1}}}),
        Voice(Sound::ManDeath, "ManDeath", -15, kThug,
              {{"aaaayh", 0.85, {1.7, 2, 1.6, 1.1, 0.6}}, {"yooouh", 0.7, {1.5, 1.4, 0.9, 0.55}}}),
        Voice(
            Sound::WomanPanic, "WomanPanic", -16, kWoman,
            {{"aaaaa", 0.85, Curve{1.8, 2.6, 2.7, 2.5, 1.9}.Wobble(0.02, 8)}, {"heeell p", 0.6, {1.5, 1.9, 1.8, 1.3}}}),
        Voice(Sound::WomanHurt, "WomanHurt", -17, kWoman, {{"aah", 0.25, {1.6, 1.1}}, {"oou", 0.3, {1.4, 1.6, 1}}}),
        Voice(Sound::PoliceAlarm, "PoliceAlarm", -16, kOfficer,
              {{"ss taaa p", 0.55, {1.2, 1.3, 1.45, 1}}, {"py liiiss", 0.65, {1, 1.05, 1.45, 1.1}}},
              ThroughALoudhailer),
        Voice(Sound::PoliceAttack, "PoliceAttack", -16, kOfficer,
              {{"friiiizz", 0.6, {1.2, 1.55, 1.4, 1}}, {"haanz yy p", 0.7, {1.2, 1.3, 1.15, 1.5, 1.1}}},
              ThroughALoudhailer),
        Voice(Sound::ZombieGroan, "ZombieGroan", -20, kZombie,
              {{"myyyoouu", 1.4, {0.9, 1.2, 1.1, 0.7}},
               {"hyyrrr", 1.2, {1.2, 1, 1.15, 0.75}},
               {"uuaaayh", 1.5, {0.8, 1.1, 1.35, 0.8}}}),
        Voice(Sound::ZombieAttack, "ZombieAttack", -15, kZombie,
              {{"hraaah", 0.55, {1.4, 2.2, 1.3}}, {"kreeyh", 0.5, {1.8, 2.4, 1.2}}}),
        Voice(Sound::BossRoar, "BossRoar", -11, kBoss,
              {{"rrooaaaayr", 1.6, {0.9, 1.6, 1.7, 1.4, 0.7}}, {"hyyaar", 0.7, {1.2, 1.8, 0.9}}}, Towering),
    };
}

}  // namespace content
