/*
 * Builds the hero's clips out of a small set of body stances and stamps them with the events that
 * go with each move. The stances come from the helpers at the top and several clips share them, so
 * a change to the crouch or the kneel shows in more than one move. Key times are in seconds but an
 * event sits at a fraction of the clip, so a moment in seconds is divided by the clip's length
 * first. Punches and kicks are taken from the melee table, not posed here.
 */
#include "content/art/people/motion/hero_moves.h"

#include <algorithm>

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/melee.h"

namespace content::people {

using namespace engine;

namespace {

constexpr Vec3 kElbowOut{1.f, 0.1f, -0.3f};
constexpr Vec3 kLunge{0.f, 0.f, 1.3f};  // metres a second, so that a chain keeps up with its victim

// Looks blows up by code and returns altered copies in the order given, so the list is also the
// order of the chain. A code has to be in the melee table, because the result of the search is
// used at once.
std::vector<Clip> Armed(std::initializer_list<int> meleeCodes, Symbol arm, Symbol disarm) {
    std::vector<Clip> clips;
    for (const int code : meleeCodes) {
        const Clip& blow = std::ranges::find(MeleeMoves(), code, &MeleeMove::code)->clip;
        // For a punch, 0.2 is where the wind-up ends and the fist starts in, and 0.9 is shortly
        // before it is home; contact, at 0.38, falls between.
        clips.push_back(blow.Moving(kLunge).Event(0.2f, arm).Event(0.9f, disarm));
    }
    return clips;
}

Stance Coiled() {
    return Standing()
        .Hips(0.f, -0.38f, -0.08f)
        .Pelvis(24.f)
        .Torso(20.f)
        .Head(10.f)
        .Both(Swing{-50.f, 30.f, 22.f})
        .Both(Plant{{0.2f, 0.f, 0.f}, 16.f});
}

Stance Springing(float height) {
    return Stance{}
        .Hips(0.f, height, 0.f)
        .Torso(-8.f)
        .Head(-15.f)
        .Both(Swing{150.f, 25.f, 18.f})
        .Left(Bend{55.f, 85.f, 6.f, 35.f})
        .Right(Bend{-6.f, 12.f, 4.f, 45.f});
}

/// On the right knee and fist, with the other arm flung back.
Stance Kneeling(float sink = 0.f) {
    // `sink` lowers the hips alone. The fist and the feet are given as points, so with 0.06 the
    // hips go to -0.58 and the limbs fold further while the contacts stay put.
    return Stance{}
        .Hips(0.f, -0.52f - sink, -0.02f)
        .Pelvis(34.f, -12.f)
        .Torso(30.f, -18.f)
        .Head(22.f)
        .Right(Reach{{0.14f, 0.07f, 0.5f}, kElbowOut})
        .Left(Swing{-45.f, 22.f, 48.f})
        .Left(Plant{{-0.27f, 0.f, 0.26f}, -14.f})
        .Right(Plant{{0.2f, 0.f, -0.5f}, 8.f, 62.f});
}

Stance Hovering(float height) {
    return Stance{}
        .Hips(0.f, height, 0.f)
        .Torso(-10.f)
        .Both(Swing{-10.f, 35.f, 78.f})
        .Left(Bend{42.f, 78.f, 8.f, 40.f})
        .Right(Bend{-4.f, 22.f, 6.f, 45.f});
}

Stance Balled() {
    return Stance{}
        .Hips(0.f, kMorphHeight - 1.15f, -0.1f)
        .Pelvis(12.f)
        .Torso(42.f)
        .Head(50.f)
        .Both(Swing{50.f, 125.f, 0.f, 40.f})
        .Both(Bend{130.f, 145.f, 8.f, 40.f});
}

}  // namespace

std::vector<Clip> HeroPunches() {
    return Armed({0, 3, 1, 5}, "ActiveHands", "DisActiveHands");
}

std::vector<Clip> HeroKicks() {
    return Armed({103, 104, 105}, "ActiveFoots", "DisActiveFoot");
}

Clip ThrowWeb() {
    const Stance drawn = Guard()
                             .Hips(0.03f, -0.12f, -0.08f)
                             .Pelvis(2.f, 45.f)
                             .Torso(-4.f, 28.f)
                             .Right(Reach{{0.34f, 1.55f, -0.26f}, kElbowOut});
    const Stance cast = Guard()
                            .Hips(-0.03f, -0.18f, 0.16f)
                            .Pelvis(10.f, -18.f)
                            .Torso(10.f, -36.f)
                            .Right(Reach{{0.06f, 1.42f, 1.f}, kElbowOut})
                            .Left(Swing{-40.f, 30.f, 35.f})
                            .Right(Plant{{0.24f, 0.f, -0.3f}, 10.f, 42.f});
    // 0.38 is the fraction at which `Blow` reaches its contact stance, so the event comes as the
    // arm is fully out. The two have to change together.
    return Blow("ThrowWeb", 0.55f, Guard(), drawn, cast, cast.Shifted(kForward * 0.03f)).Event(0.38f, "ThrowWeb");
}

Clip Recover() {
    return Animate("Recover", {{0.f, Guard()}, {0.12f, Guard()}});
}

Clip Blast() {
    return Cycle("Blast", 0.2f, [](float phase) {
        const float recoil = 0.035f * Wave(phase);
        return Stance{}
            .Torso(4.f, 2.f * Wave(phase))
            .Left(Reach{{-0.3f, 1.42f, 0.56f + recoil}, {1.f, -0.6f, 0.f}})
            .Right(Reach{{0.3f, 1.42f, 0.56f - recoil}, {1.f, -0.6f, 0.f}});
    });
}

Clip Slam() {
    constexpr float kImpact = 0.92f;
    constexpr float kSeconds = 1.65f;
    const Stance poised = Stance{}
                              .Hips(0.f, 2.7f, -0.1f)
                              .Pelvis(-8.f, 20.f)
                              .Torso(-18.f, 26.f)
                              .Head(25.f)
                              .Right(Swing{165.f, 85.f, 35.f})
                              .Left(Swing{60.f, 20.f, 45.f})
                              .Left(Bend{95.f, 115.f, 14.f, 30.f})
                              .Right(Bend{-15.f, 95.f, 12.f, 40.f});
    // The drop from 2.7 m takes 0.16 s and eases in, so the fist is fastest as it lands. The event
    // divides seconds by length: 0.92 / 1.65 is about 0.56.
    return Animate("Slam", {{0.f, Ready()},
                            {0.18f, Coiled(), Ease::OutQuad},
                            {0.46f, Springing(2.2f), Ease::OutQuad},
                            {0.76f, poised, Ease::OutQuad},
                            {kImpact, Kneeling(), Ease::InCubic},
                            {1.f, Kneeling(0.05f), Ease::OutQuad},
                            {1.3f, Kneeling().Head(-8.f)},
                            {kSeconds, Standing()}})
        .Event(kImpact / kSeconds, "GroundedSlamSkill");
}

Clip EmberjetSkill() {
    constexpr float kHeight = 1.f;
    constexpr float kFirstThrow = 0.65f;
    constexpr float kBeat = 0.2f;
    constexpr float kLastThrow = kFirstThrow + (kFireballCount - 1) * kBeat;
    constexpr float kSeconds = kLastThrow + 0.8f;
    const Swing hurled{88.f, 4.f, 8.f};
    const Swing drawn{-45.f, 105.f, 40.f};
    const Stance aloft = Hovering(kHeight);
    // One stance for a fireball: left and right in turn, then both hands for the last. With a
    // larger count the extra entries would be default stances, so a throw has to be added for
    // each.
    const Stance throws[kFireballCount] = {
        aloft.Torso(12.f, 32.f).Left(hurled).Right(drawn), aloft.Torso(12.f, -32.f).Right(hurled).Left(drawn),
        aloft.Torso(12.f, 32.f).Left(hurled).Right(drawn), aloft.Torso(12.f, -32.f).Right(hurled).Left(drawn),
        aloft.Pelvis(14.f).Torso(18.f).Both(hurled),
    };
    const auto momentOf = [](int fireball) { return kFirstThrow + static_cast<float>(fireball) * kBeat; };

    std::vector<Keyframe<Stance>> keys{{0.f, Ready()}, {0.15f, Coiled(), Ease::OutQuad}, {0.45f, aloft, Ease::OutQuad}};
    for (int i = 0; i < kFireballCount; ++i) keys.push_back({momentOf(i), throws[i], Ease::InOutCubic});
    keys.push_back({kLastThrow + 0.3f, aloft.Both(hurled)});
    keys.push_back({kLastThrow + 0.55f, Coiled().Both(Swing{10.f, 40.f, 35.f}), Ease::InQuad});
    keys.push_back({kSeconds, Standing()});

    Clip clip = Animate("EmberjetSkill", keys).Event((kLastThrow + 0.55f) / kSeconds, "EndEmberjetSkill");
    // Uses the same moments as the keys, so a fireball appears as its arm is thrown out. The
    // third, at 1.05 s of 2.25 s, sits at about 0.47. The index goes along with the event.
    for (int i = 0; i < kFireballCount; ++i) clip = clip.Event(momentOf(i) / kSeconds, "CreateFireball", i);
    return clip;
}

Clip FastFall() {
    return Cycle("FastFall", 0.5f, [](float phase) {
        const float flutter = 4.f * Wave(phase);
        return Stance{}
            .Pelvis(22.f)
            .Torso(6.f, 14.f)
            .Head(35.f)
            .Right(Swing{-50.f + flutter, 100.f, 50.f})
            .Left(Swing{-20.f - flutter, 20.f, 85.f})
            .Left(Bend{95.f + flutter, 115.f, 12.f, 30.f})
            .Right(Bend{10.f - flutter, 35.f, 8.f, 45.f});
    });
}

Clip FastFallLanding() {
    constexpr float kBlast = 0.16f;  // it holds the camera still, so the camera must have caught up by then
    // The clip lasts exactly one second, so `kBlast` serves as both a time and a fraction. With
    // another length the events would need dividing, as in `Slam`.
    return Animate("FastFallLanding", {{0.f, Kneeling()},
                                       {kBlast, Kneeling(0.06f), Ease::OutQuad},
                                       {0.55f, Kneeling().Head(-8.f)},
                                       {1.f, Standing()}})
        .Event(kBlast, "Grounded")
        .Event(kBlast, "SlowMotion");
}

Clip Fold() {
    // The spin is mixed as a plain number, so 90 to 480 is more than a whole turn in 0.24 s and
    // isn't shortened to the nearest way round.
    return Animate("Fold", {{0.f, Standing()},
                            {0.16f, Coiled(), Ease::OutQuad},
                            {0.36f, Hovering(0.85f).Spun(90.f), Ease::OutQuad},
                            {kMorphMoment, Balled().Spun(480.f), Ease::InQuad}});
}

Clip Unfold() {
    // Times count from the start of the whole transformation, as in `Fold`, so the first key is at
    // 0.5 s and the ball is already opening at `kMorphMoment`.
    return Animate("Unfold", {{kMorphMoment - 0.1f, Balled().Spun(-300.f)},
                              {kMorphMoment + 0.22f, Hovering(1.f), Ease::OutQuad},
                              {kMorphMoment + 0.38f, Kneeling(), Ease::InCubic},
                              {kMorphMoment + 0.52f, Kneeling().Head(-8.f)},
                              {kMorphSeconds, Standing()}});
}

}  // namespace content::people
