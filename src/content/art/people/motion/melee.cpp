/*
 * Builds the table of unarmed, knife and two-handed blows, and the guards and timing they are made
 * from. A blow is three stances, wound up, in contact and carried through, which `Blow` or `Kick`
 * sets between two copies of the guard; the spinning kick has its own list of keys. The stances
 * are layered: a guard gives the arms, a helper turns the body behind them, and the striking limb
 * is set last. Since blows start and end in the guard of their grip, they can follow one another.
 * The table is searched by code, not by position.
 */
#include "content/art/people/motion/melee.h"

#include "content/art/people/motion/ground.h"

namespace content::people {

using namespace engine;

namespace {

// Whole lengths, guard to guard. `Blow` lands at 0.38 of them: a punch at 0.19 s, a heavy punch at
// about 0.23 s, a swing at about 0.3 s. A kick lands at 0.4, which is 0.28 s.
constexpr float kPunchSeconds = 0.5f;
constexpr float kHeavyPunchSeconds = 0.6f;
constexpr float kSwingSeconds = 0.8f;
constexpr float kKickSeconds = 0.7f;

constexpr Vec3 kElbowOut{1.f, 0.1f, -0.3f};
constexpr Vec3 kElbowDown{0.2f, -1.f, -0.1f};
/// The left hand's place on a handle, below the right.
constexpr Vec3 kSecondHand{0.f, -0.1f, 0.f};

// The body behind a blow. The weight goes onto the front foot, and the rear heel turns out as its hip comes through.

Stance CoiledLeft(const Stance& guard) {
    // Positive yaw brings the left side forward. The torso turns on top of the pelvis, so the
    // chest is at about 10 - 26 = -16 degrees here and comes round to 42 + 16 = 58 in
    // `LeftThrough`. That swing of some 74 degrees carries the fist.
    return guard.Hips(-0.04f, -0.13f, 0.02f).Pelvis(8.f, 10.f).Torso(10.f, -26.f, 6.f);
}

Stance CoiledRight(const Stance& guard) {
    return guard.Hips(0.04f, -0.12f, -0.07f).Pelvis(3.f, 42.f).Torso(4.f, 20.f, -5.f);
}

Stance LeftThrough(const Stance& guard, float more = 0.f) {
    // `more` is extra turn in degrees; the torso takes it whole, on top of the pelvis's 0.4. With
    // 22 the pelvis is at 50.8 and the torso at 38.
    return guard.Hips(0.f, -0.1f, 0.12f)
        .Pelvis(8.f, 42.f + 0.4f * more)
        .Torso(8.f, 16.f + more, -6.f)
        .Head(6.f, 4.f)
        .Right(Plant{{0.17f, 0.f, -0.24f}, 42.f, 24.f});
}

Stance RightThrough(const Stance& guard, float more = 0.f) {
    // The turn goes the other way here, so `more` is subtracted and a positive value still means
    // further through. A negative one holds the body back: -22 leaves the torso at -4 degrees.
    return guard.Hips(-0.04f, -0.11f, 0.15f)
        .Pelvis(10.f, -14.f - 0.4f * more)
        .Torso(10.f, -26.f - more, 5.f)
        .Head(6.f, -5.f)
        .Right(Plant{{0.24f, 0.f, -0.27f}, 10.f, 42.f});
}

void AddLeftPunches(std::vector<MeleeMove>& moves) {
    const Stance guard = Guard();
    // The right hand guards while the left is out. Contact and follow-through keep it, as they
    // replace only the left arm.
    const Stance covered = guard.Right(Reach{{0.1f, 1.4f, 0.26f}, kElbowDown});
    const auto add = [&](int code, Symbol name, const Stance& windUp, const Stance& contact, const Stance& through) {
        moves.push_back(
            {code, MeleeGrip::Fists, kLeftHand, Blow(name, kPunchSeconds, guard, windUp, contact, through)});
    };
    add(0, "PunchLeft1",  // a jab
        guard.Hips(0.f, -0.1f, -0.03f).Torso(6.f, -18.f).Left(Reach{{-0.15f, 1.35f, 0.26f}}),
        LeftThrough(covered).Left(Reach{{0.f, 1.42f, 0.93f}, kElbowOut}),
        LeftThrough(covered, 5.f).Left(Reach{{0.02f, 1.41f, 0.92f}, kElbowOut}));
    add(1, "PunchLeft2",  // a hook
        CoiledLeft(guard).Left(Reach{{-0.5f, 1.28f, 0.2f}, kElbowOut}),
        LeftThrough(covered).Left(Reach{{-0.02f, 1.42f, 0.8f}, kElbowOut}),
        LeftThrough(covered, 22.f).Left(Reach{{0.34f, 1.4f, 0.58f}, {0.5f, 0.2f, 1.f}}));
    // The fist climbs from 0.92 to 1.32 to 1.74 m, and the body drops before it and rises after,
    // to push it up.
    add(2, "PunchLeft3",  // an uppercut
        CoiledLeft(guard).Shifted(kDown * 0.09f).Left(Reach{{-0.3f, 0.92f, 0.24f}}),
        LeftThrough(covered).Left(Reach{{-0.02f, 1.32f, 0.76f}, kElbowDown}),
        LeftThrough(covered)
            .Shifted(kUp * 0.06f)
            .Torso(-12.f, 22.f, -10.f)
            .Left(Reach{{0.04f, 1.74f, 0.55f}, kElbowDown}));
}

void AddRightPunches(std::vector<MeleeMove>& moves) {
    const Stance guard = Guard();
    const Stance covered = guard.Left(Reach{{-0.2f, 1.33f, 0.34f}, kElbowDown});
    const auto add = [&](int code, Symbol name, float seconds, const Stance& windUp, const Stance& contact,
                         const Stance& through) {
        moves.push_back({code, MeleeGrip::Fists, kRightHand, Blow(name, seconds, guard, windUp, contact, through)});
    };
    add(3, "PunchRight1", kPunchSeconds,  // a cross
        CoiledRight(guard).Right(Reach{{0.27f, 1.34f, -0.02f}}),
        RightThrough(covered).Right(Reach{{0.f, 1.4f, 0.96f}, kElbowOut}),
        RightThrough(covered, 8.f).Right(Reach{{-0.06f, 1.38f, 0.95f}, kElbowOut}));
    add(4, "PunchRight2", kPunchSeconds,  // a hook
        CoiledRight(guard).Right(Reach{{0.52f, 1.3f, -0.1f}, kElbowOut}),
        RightThrough(covered).Right(Reach{{0.04f, 1.42f, 0.82f}, kElbowOut}),
        RightThrough(covered, 24.f).Right(Reach{{-0.36f, 1.36f, 0.62f}, {0.5f, 0.2f, 1.f}}));
    add(5, "PunchRight3", kHeavyPunchSeconds,  // an uppercut
        CoiledRight(guard).Shifted(kDown * 0.12f).Torso(20.f, 14.f, -12.f).Right(Reach{{0.32f, 0.84f, 0.f}}),
        RightThrough(covered).Right(Reach{{0.02f, 1.3f, 0.78f}, kElbowDown}),
        RightThrough(covered)
            .Shifted(kUp * 0.07f)
            .Torso(-16.f, -34.f, 10.f)
            .Head(-12.f)
            .Right(Reach{{-0.04f, 1.86f, 0.52f}, kElbowDown}));
    add(6, "PunchRight4", kHeavyPunchSeconds,  // an overhand
        CoiledRight(guard).Torso(-10.f, 26.f, 8.f).Right(Reach{{0.36f, 1.62f, -0.24f}, kElbowOut}),
        RightThrough(covered).Right(Reach{{0.02f, 1.42f, 0.92f}, {1.f, 0.6f, 0.f}}),
        RightThrough(covered)
            .Shifted(kDown * 0.08f)
            .Torso(28.f, -42.f, 10.f)
            .Head(20.f)
            .Right(Reach{{-0.22f, 0.92f, 0.78f}, {1.f, 0.6f, 0.f}}));
}

void AddStabs(std::vector<MeleeMove>& moves) {
    const Stance guard = Guard(MeleeGrip::Knife);
    const Stance open = guard.Left(Swing{-18.f, 80.f, 28.f});
    const auto add = [&](int code, Symbol name, const Stance& windUp, const Stance& contact, const Stance& through) {
        moves.push_back(
            {code, MeleeGrip::Knife, kRightHand, Blow(name, kPunchSeconds, guard, windUp, contact, through)});
    };
    add(20, "StabRight1",  // a thrust
        CoiledRight(guard).Right(Hold({0.32f, 1.06f, -0.12f}, {70.f, 0.f, 0.f}, {0.4f, 0.f, -1.f})),
        RightThrough(open).Right(Hold({0.03f, 1.26f, 0.98f}, {72.f, -5.f, 0.f})),
        RightThrough(open, 6.f).Right(Hold({0.f, 1.28f, 1.f}, {68.f, -8.f, 0.f})));
    // The slash is in the yaw, which goes 70, -45, -115 degrees, while the hand crosses from x
    // 0.56 to -0.5.
    add(21, "StabRight2",  // a slash across
        CoiledRight(guard).Right(Hold({0.56f, 1.42f, -0.08f}, {20.f, 70.f, -45.f})),
        RightThrough(open).Right(Hold({0.1f, 1.32f, 0.96f}, {0.f, -45.f, -80.f})),
        RightThrough(open, 24.f).Right(Hold({-0.5f, 1.08f, 0.7f}, {10.f, -115.f, -85.f}, kElbowOut)));
    add(22, "StabRight3",  // a cut from above
        CoiledRight(guard).Torso(-10.f, 20.f).Right(Hold({0.3f, 1.78f, -0.08f}, {-65.f, 10.f, 0.f}, {1.f, 0.f, 0.5f})),
        RightThrough(open).Right(Hold({0.06f, 1.44f, 0.98f}, {40.f, -5.f, 0.f})),
        RightThrough(open)
            .Shifted(kDown * 0.07f)
            .Torso(26.f, -32.f)
            .Right(Hold({-0.12f, 0.74f, 0.8f}, {112.f, -15.f, 0.f})));
}

void AddSwings(std::vector<MeleeMove>& moves) {
    // This guard carries a support point and the stances below replace only the right arm, so the
    // left hand is solved onto the handle and needs no pose of its own.
    const Stance guard = Guard(MeleeGrip::TwoHanded);
    const auto add = [&](int code, Symbol name, const Stance& windUp, const Stance& contact, const Stance& through) {
        moves.push_back(
            {code, MeleeGrip::TwoHanded, kRightHand, Blow(name, kSwingSeconds, guard, windUp, contact, through)});
    };
    // The body is held back by 22 degrees at contact and goes 30 past the usual turn after it, so
    // the torso follows the weapon through a further 52 degrees.
    add(30, "DoubleArmHit1",  // from the right
        CoiledRight(guard).Torso(2.f, 36.f).Right(Hold({0.38f, 1.38f, -0.06f}, {-25.f, 70.f, -45.f})),
        RightThrough(guard, -22.f).Right(Hold({0.04f, 1.22f, 0.82f}, {0.f, -75.f, -85.f})),
        RightThrough(guard, 30.f).Right(Hold({-0.5f, 1.26f, 0.46f}, {0.f, -170.f, -70.f}, kElbowOut)));
    add(31, "DoubleArmHit2",  // back from the left
        CoiledLeft(guard).Torso(6.f, -52.f).Right(Hold({-0.34f, 1.34f, 0.16f}, {-25.f, -70.f, 45.f}, kElbowOut)),
        LeftThrough(guard, -34.f).Right(Hold({0.04f, 1.22f, 0.74f}, {0.f, 75.f, 85.f})),
        LeftThrough(guard, 18.f).Right(Hold({0.5f, 1.24f, 0.2f}, {0.f, 165.f, 70.f})));
    add(32, "DoubleArmHit3",  // from above
        guard.Hips(0.f, -0.05f, -0.06f)
            .Pelvis(-4.f, 20.f)
            .Torso(-14.f, -8.f)
            .Right(Hold({0.08f, 1.86f, -0.08f}, {-95.f, 0.f, 0.f}, {1.f, 0.f, 0.6f})),
        RightThrough(guard, -22.f).Right(Hold({0.f, 1.4f, 0.86f}, {55.f, 0.f, 0.f})),
        RightThrough(guard, -22.f)
            .Shifted(kDown * 0.12f)
            .Torso(32.f)
            .Head(24.f)
            .Right(Hold({-0.02f, 0.7f, 0.84f}, {108.f, 0.f, 0.f})));
}

/// The knee comes up first, and folds again before the foot goes down.
Clip Kick(Symbol name, const Stance& chambered, const Stance& contact, const Stance& through) {
    // From the raised knee to contact is 0.16 of the clip, about 0.11 s, and it eases in, so the
    // foot is fastest as it lands.
    return Animate(name, {{0.f, Guard()},
                          {0.24f * kKickSeconds, chambered, Ease::InOutSine},
                          {0.4f * kKickSeconds, contact, Ease::InQuad},
                          {0.52f * kKickSeconds, through, Ease::OutQuad},
                          {0.72f * kKickSeconds, chambered, Ease::InQuad},
                          {kKickSeconds, Guard(), Ease::OutQuad}});
}

Stance OnRightLeg() {
    // The arms are given as swings from the chest, not as points, so they go with the body as it
    // leans. The right leg stays as the guard has it, and the caller sets the left.
    return Guard()
        .Hips(0.1f, -0.06f, -0.1f)
        .Pelvis(-10.f, 30.f)
        .Torso(12.f, -10.f)
        .Left(Swing{30.f, 100.f, 22.f, 20.f})
        .Right(Swing{36.f, 120.f, 10.f, 25.f});
}

Stance OnLeftLeg(float pivot) {
    // `pivot` is the yaw of the standing foot. The pelvis follows by 0.6 of it and the torso turns
    // back by 0.4, so -45 gives -27 and 18.
    return Guard()
        .Hips(-0.08f, -0.05f, 0.2f)
        .Pelvis(-10.f, pivot * 0.6f)
        .Torso(12.f, -pivot * 0.4f)
        .Left(Plant{{-0.14f, 0.f, 0.2f}, pivot, 8.f})
        .Left(Swing{42.f, 118.f, 10.f, 25.f})
        .Right(Swing{-20.f, 55.f, 30.f});
}

/// The hip turns over, and the shin comes round level with the ground.
Stance Roundhouse(float turn, const Bend& leg) {
    // Replaces the pelvis of `OnLeftLeg`: here it takes the whole turn and rolls 48 degrees, which
    // lifts the hip so that the leg can come round high.
    return OnLeftLeg(turn).Pelvis(-6.f, turn, 48.f).Torso(14.f, 34.f, -14.f).Head(4.f, -15.f, 10.f).Right(leg);
}

Clip SpinningKick() {
    constexpr float kSeconds = 0.9f;
    const Stance airborne = OnLeftLeg(0.f)
                                .Hips(0.f, 0.14f, 0.f)
                                .Both(Swing{24.f, 100.f, 28.f, 30.f})
                                .Left(Bend{62.f, 96.f, 4.f, 30.f})
                                .Right(Bend{20.f, 50.f, 8.f, 35.f});
    // `Roundhouse` plants the left foot, so a bent left leg has to replace it; otherwise the leg
    // would be stretched towards the ground during the jump.
    const Stance contact =
        Roundhouse(-70.f, {22.f, 4.f, 52.f, 45.f}).Hips(0.f, 0.22f, 0.15f).Left(Bend{40.f, 85.f, 30.f, 30.f});
    const Stance coiled = CoiledRight(Guard()).Shifted(kDown * 0.12f).Both(Swing{24.f, 100.f, 20.f, 30.f});
    // The fists are points in the model's space and don't follow the body down, so `dip` lowers
    // them separately.
    const Stance landing = OnGuard(MeleeGrip::Fists, Ready().Shifted(kDown * 0.14f).Torso(14.f, -16.f), 0.2f);
    // The spin is a running total, mixed as a number. It goes past -360 to -395 with the kick,
    // comes back, and ends at -360, which faces the same way as the guard at 0, so the next blow
    // joins on without a turn.
    return Animate("HighKick360Right1", {{0.f, Guard()},
                                         {0.13f * kSeconds, coiled, Ease::OutQuad},
                                         {0.32f * kSeconds, airborne.Spun(-190.f), Ease::InQuad},
                                         {0.48f * kSeconds, contact.Spun(-365.f), Ease::Linear},
                                         {0.56f * kSeconds, contact.Spun(-395.f), Ease::OutQuad},
                                         {0.78f * kSeconds, landing.Spun(-360.f)},
                                         {kSeconds, Guard().Spun(-360.f)}});
}

void AddKicks(std::vector<MeleeMove>& moves) {
    const auto add = [&](int code, Bone foot, const Clip& clip) {
        moves.push_back({code, MeleeGrip::Fists, foot, clip});
    };
    const Stance left = OnRightLeg();
    const Stance leftOut = left.Hips(0.08f, -0.08f, 0.06f).Pelvis(-24.f, 22.f).Torso(8.f);
    add(100, kLeftFoot,
        Kick("LowKickLeft1", left.Left(Bend{58.f, 100.f, 18.f, 25.f}), leftOut.Left(Bend{42.f, 6.f, 14.f, 30.f}),
             leftOut.Left(Bend{48.f, 4.f, 8.f, 35.f})));
    add(102, kLeftFoot,
        Kick("HighKickLeft1", left.Left(Bend{98.f, 120.f, 22.f, 15.f}), leftOut.Left(Bend{88.f, 6.f, 18.f, 10.f}),
             leftOut.Left(Bend{96.f, 3.f, 18.f, 15.f})));

    const Stance right = OnLeftLeg(-20.f);
    const Stance rightOut = right.Shifted({0.f, -0.02f, 0.06f}).Pelvis(-26.f, -14.f).Torso(10.f, 18.f);
    add(101, kRightFoot,
        Kick("LowKickRight1", right.Right(Bend{46.f, 108.f, 26.f, 25.f}),
             OnLeftLeg(-45.f).Right(Bend{50.f, 8.f, 28.f, 42.f, -35.f}),
             OnLeftLeg(-65.f).Right(Bend{50.f, 8.f, 14.f, 42.f, -35.f})));
    add(103, kRightFoot,
        Kick("HighKickRight1", right.Right(Bend{100.f, 122.f, 10.f, 5.f}), rightOut.Right(Bend{76.f, 6.f, 12.f, -12.f}),
             rightOut.Right(Bend{80.f, 2.f, 12.f, -5.f})));
    add(104, kRightFoot,
        Kick("HighKickRight2", OnLeftLeg(-35.f).Pelvis(-6.f, -25.f, 22.f).Right(Bend{62.f, 118.f, 40.f, 35.f}),
             Roundhouse(-72.f, {22.f, 8.f, 60.f, 45.f}), Roundhouse(-92.f, {24.f, 4.f, 60.f, 45.f})));
    add(105, kRightFoot, SpinningKick());
}

}  // namespace

const std::vector<MeleeMove>& MeleeMoves() {
    return Cached([] {
        std::vector<MeleeMove> moves;
        // The groups only set the order of the table. A new blow needs a code that isn't taken, as
        // a search stops at the first match.
        for (const auto add : {AddLeftPunches, AddRightPunches, AddStabs, AddSwings, AddKicks}) add(moves);
        return moves;
    });
}

Stance OnGuard(MeleeGrip grip, const Stance& body, float dip) {
    const Vec3 down = kDown * dip;
    switch (grip) {
        case MeleeGrip::Fists:
            return body.Left(Reach{Vec3{-0.1f, 1.4f, 0.45f} + down, kElbowDown})
                .Right(Reach{Vec3{0.12f, 1.38f, 0.27f} + down, kElbowDown});
        case MeleeGrip::Knife:
            return body.Left(Reach{Vec3{-0.15f, 1.3f, 0.46f} + down})
                .Right(Hold(Vec3{0.24f, 1.14f, 0.34f} + down, {35.f, -8.f, 0.f}));
        // Only the right hand is placed here; the left is solved afterwards, to a point 0.1 m
        // along the handle from it.
        case MeleeGrip::TwoHanded:
            return body.Right(Hold(Vec3{0.2f, 1.26f, 0.3f} + down, {-10.f, 0.f, -24.f})).Supporting(kSecondHand);
    }
    return body;
}

Stance Guard(MeleeGrip grip) {
    return OnGuard(grip, Ready());
}

Clip Blow(Symbol name, float seconds, const Stance& guard, const Stance& windUp, const Stance& contact,
          const Stance& followThrough) {
    // Events elsewhere are timed by these fractions: `ThrowWeb` fires at 0.38, and the hero's
    // punches are armed from 0.2. Changing them here means changing them there.
    return Animate(name, {{0.f, guard},
                          {0.2f * seconds, windUp, Ease::OutQuad},
                          {0.38f * seconds, contact, Ease::InQuad},
                          {0.58f * seconds, followThrough, Ease::OutCubic},
                          {seconds, guard}});
}

}  // namespace content::people
