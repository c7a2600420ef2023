/*
 * Poses bodies that jump, fall, land, swim, climb, vault and use a rope. Single stances become
 * looping clips through `Held`, rhythmic movement is computed from a phase in `Cycle`, and the
 * one-off actions are lists of timed keys. `Airborne` and `Climbing` blend several clips by
 * parameters that the caller names, and the clips within each of them have equal lengths so that
 * they stay in step. Climbing and swimming also carry a velocity, which has to agree with how the
 * limbs move.
 */
#include "content/art/people/motion/traversal.h"

#include "content/art/people/motion/ground.h"

namespace content::people {

using namespace engine;

namespace {

Clip Held(Symbol name, const Stance& stance) {
    constexpr float kSeconds = 0.8f;  // the clips of a blend keep in step, so this is also the tempo of the fall
    return Animate(name, {{kSeconds, stance}}).Looping();
}

/// The arms circle and the legs pedal for balance.
Clip Falling() {
    return Cycle("Fall", 0.8f, [](float phase) {
        // Each arm's forward and outward angles are a quarter of a cycle apart, which makes a
        // circle of the swing. The left arm goes from 18 forward and 100 out at phase 0 to 2
        // forward and 88 out at 0.25. The right arm has the opposite signs, so the two are never
        // at the same place in the circle.
        const float pedal = Wave(phase);
        return Stance{}
            .Pelvis(6.f, 4.f * pedal)
            .Torso(6.f, -7.f * pedal)
            .Head(20.f)
            .Left(Swing{18.f - 16.f * pedal, 38.f, 88.f + 12.f * Crest(phase), -40.f})
            .Right(Swing{18.f + 16.f * pedal, 38.f, 88.f - 12.f * Crest(phase), -40.f})
            .Left(Bend{28.f + 13.f * pedal, 42.f + 16.f * Crest(phase), 8.f, 18.f})
            .Right(Bend{22.f - 13.f * pedal, 42.f - 16.f * Crest(phase), 8.f, 18.f});
    });
}

// The wall's distance in front of the model's origin. The hands are placed 4 cm short of it, since
// `Reach` means the middle of the hand.
constexpr float kWallZ = 0.3f;

/// Each hand moves with the opposite foot. `velocity` lies along the wall.
Clip Climb(Vec3 velocity, float seconds) {
    constexpr float kBearing = 0.5f;
    // `velocity * seconds` is the way covered in one cycle, 1.25 m for 2.5 m/s over 0.5 s. Scaling
    // the step by it lets a bearing hand or foot stay on its spot while the clip moves the body.
    // The sine takes half a wave as `swung` goes from 0 to 1, so a limb leaves the wall by up to 9
    // cm and is back on it at the end.
    const auto hold = [&](Vec3 home, float phase) {
        const Step step{phase, kBearing};
        return home + velocity * (seconds * step.ahead) + kBack * (0.09f * Wave(step.swung / 2.f));
    };
    const float spread = 0.07f * std::abs(velocity.x);  // so that limbs that go sideways do not cross
    // `velocity` must not be zero, as it has no direction then; `Climbing` uses `Hang` for
    // standing still.
    const float upward = Normalized(velocity).y;
    const float stagger = 0.06f * velocity.x;  // the leading hand and foot are the higher ones
    const float footHeight = 0.22f + 0.1f * std::abs(upward);
    const auto stanceAt = [&](float phase) {
        constexpr Vec3 kElbow{1.f, -0.7f, -0.5f};
        // Signed by the direction, so the body leans the other way when climbing down and not at
        // all when going straight sideways. The head follows the same value: it pitches to -34 on
        // the way up and 18 on the way down.
        const float pull = Wave(phase) * upward;
        return Stance{}
            .Hips(-0.035f * Crest(phase), -0.04f + 0.025f * Wave(2.f * phase), -0.1f)
            .Pelvis(8.f, 0.f, 8.f * pull)
            .Torso(2.f, 0.f, -17.f * pull)
            .Head(-8.f - 26.f * upward, 22.f * velocity.x)
            .Left(Reach{hold({-0.29f - spread, 1.6f - stagger, kWallZ - 0.04f}, phase + 0.5f), kElbow})
            .Right(Reach{hold({0.29f + spread, 1.6f + stagger, kWallZ - 0.04f}, phase), kElbow})
            .Left(Plant{hold({-0.15f - spread, footHeight - stagger, 0.13f}, phase), -38.f, -10.f})
            .Right(Plant{hold({0.15f + spread, footHeight + stagger, 0.13f}, phase + 0.5f), 38.f, -10.f});
    };
    // This velocity must be the one that `hold` used, or the hands and feet slide along the wall.
    return Cycle("Climb", seconds, stanceAt).Moving(velocity);
}

Clip Hang(float seconds) {
    // Over the 0.5 s that `Climbing` asks for, this comes to 2.5 cm a loop.
    constexpr float kSlip = 0.05f;  // metres a second; a jump off the wall is only allowed to a sinking body
    const Stance hanging = Stance{}
                               .Hips(0.02f, -0.1f, -0.13f)
                               .Pelvis(10.f, 0.f, -4.f)
                               .Torso(4.f, 0.f, 9.f)
                               .Head(-16.f)
                               .Left(Reach{{-0.32f, 1.45f, kWallZ - 0.04f}, {1.f, -0.8f, -0.5f}})
                               .Right(Reach{{0.25f, 1.8f, kWallZ - 0.04f}, {1.f, -0.5f, -0.5f}})
                               .Left(Plant{{-0.19f, 0.46f, 0.13f}, -38.f, -10.f})
                               .Right(Plant{{0.17f, 0.2f, 0.13f}, 34.f, -5.f});
    return Animate("Hang", {{seconds, hanging}}).Looping().Moving(kDown * kSlip);
}

Clip AsVault(const Clip& clip) {
    // Placed by phase, so the start falls between the gathering and springing keys of both vaults:
    // at 0.24 s of 0.8 in the low one, and at 0.33 s of 1.1 in the medium one. Check this when
    // retiming the keys.
    return clip.Event(0.3f, "ClimbStart").Event(kVaultEndPhase, "ClimbEnd");
}

Stance Squatting() {
    return Standing().Hips(0.f, -0.3f, -0.1f).Pelvis(24.f).Torso(14.f).Head(10.f).Both(Swing{34.f, 45.f, 24.f});
}

Stance RopeDrawn() {
    // The chest is turned about 18 degrees left here, 4 from the pelvis and -22 from the torso.
    // `RopeCast` turns it about 54 right, and that swing of some 72 degrees is the force of the
    // throw.
    return Ready().Pelvis(2.f, 4.f).Torso(0.f, -22.f).Left(Reach{{-0.24f, 1.42f, 0.1f}, {0.8f, -0.6f, -0.6f}});
}

Stance RopeCast() {
    return Ready()
        .Hips(0.f, -0.09f, 0.07f)
        .Pelvis(5.f, 36.f)
        .Torso(2.f, 18.f)
        .Head(-8.f)
        .Left(Reach{{-0.04f, 1.6f, 0.92f}})
        .Right(Swing{-28.f, 70.f, 22.f});
}

}  // namespace

Motion Airborne(Symbol verticalSpeed, Symbol leadingLeg) {
    // This and `tucked` are for a jump with neither leg leading. The next two have the right leg
    // in front and the left arm forward against it.
    const Clip springing = Held("Spring", Stance{}
                                              .Torso(-6.f)
                                              .Head(-12.f)
                                              .Both(Swing{48.f, 62.f, 26.f})
                                              .Left(Bend{12.f, 22.f, 3.f, 42.f})
                                              .Right(Bend{-2.f, 10.f, 3.f, 48.f}));
    const Clip tucked = Held("Tuck", Stance{}
                                         .Pelvis(6.f)
                                         .Torso(14.f)
                                         .Head(8.f)
                                         .Both(Swing{20.f, 52.f, 52.f})
                                         .Left(Bend{74.f, 104.f, 8.f, 24.f})
                                         .Right(Bend{52.f, 96.f, 8.f, 28.f}));
    const Clip leaping = Held("Leap", Stance{}
                                          .Pelvis(8.f, -10.f)
                                          .Torso(2.f, 24.f)
                                          .Head(-6.f)
                                          .Left(Swing{62.f, 78.f, 12.f, 12.f})
                                          .Right(Swing{-52.f, 48.f, 20.f})
                                          .Left(Bend{-20.f, 18.f, 2.f, 48.f})
                                          .Right(Bend{84.f, 104.f, 3.f, 22.f}));
    const Clip striding = Held("Stride", Stance{}
                                             .Pelvis(10.f, -8.f)
                                             .Torso(8.f, 16.f)
                                             .Head(8.f)
                                             .Left(Swing{38.f, 56.f, 42.f})
                                             .Right(Swing{-36.f, 40.f, 48.f})
                                             .Left(Bend{-4.f, 92.f, 4.f, 36.f})
                                             .Right(Bend{72.f, 72.f, 5.f, 12.f}));

    const Clip falling = Falling();
    // One side's clips by vertical speed: falling at -9, the top of the jump at 0, rising at 8.
    // All three arcs share the same `falling`, so the leading leg matters less the faster the body
    // drops, and not at all at -9.
    const auto arc = [&](const Clip& rising, const Clip& top) {
        return Blended(verticalSpeed, {{-9.f, falling}, {0.f, top}, {8.f, rising}});
    };
    // Positive values lead with the right leg. The left-legged stances are mirrored from the right
    // ones, so changes to `leaping` and `striding` reach both sides.
    return Blended(leadingLeg, {{-0.6f, arc(Mirrored("Leap", leaping), Mirrored("Stride", striding))},
                                {0.f, arc(springing, tucked)},
                                {0.6f, arc(leaping, striding)}});
}

Clip Glide() {
    return Cycle("Glide", 1.2f, [](float phase) {
        const float rock = Wave(phase);
        // Four whole waves in a loop, one each 0.3 s. The factor has to be a whole number, or the
        // body jumps where the loop closes.
        const float buffet = Wave(4.f * phase);
        return Stance{}
            .Hips(0.f, 0.02f * Crest(phase), -0.1f)
            .Pelvis(80.f, 2.f * rock)
            .Torso(-18.f, 4.f * rock)
            .Head(22.f)
            .Left(Swing{-14.f + 2.f * buffet, 20.f, 76.f + 4.f * rock, -70.f})
            .Right(Swing{-14.f - 2.f * buffet, 20.f, 76.f - 4.f * rock, -70.f})
            .Left(Bend{-4.f, 26.f + 7.f * rock + 2.f * buffet, 11.f, 42.f})
            .Right(Bend{-4.f, 26.f - 7.f * rock - 2.f * buffet, 11.f, 42.f});
    });
}

Clip Land() {
    // `Hips` replaces the offset that `Standing` may have set and does not add to it; only
    // `Shifted` adds.
    const Stance touching = Standing().Hips(0.f, -0.08f, -0.02f).Pelvis(8.f).Head(12.f).Both(Swing{20.f, 36.f, 55.f});
    return Animate("Land", {{0.f, touching}, {0.11f, Squatting(), Ease::OutQuad}, {0.36f, Standing()}});
}

Clip HeroLand() {
    const Stance kneeling = Stance{}
                                .Hips(0.f, -0.56f, -0.12f)
                                .Pelvis(42.f, -8.f)
                                .Torso(30.f, -20.f)
                                .Head(38.f)
                                .Left(Plant{{-0.24f, 0.f, 0.16f}, -18.f})
                                .Right(Plant{{0.17f, 0.f, -0.48f}, 8.f, 62.f})
                                .Left(Swing{-42.f, 22.f, 42.f})
                                .Right(Reach{{0.12f, 0.05f, 0.36f}, {1.f, 0.f, -0.6f}});
    // Both this and `lookingUp` keep the planted feet of `kneeling`, so the feet stay put while
    // the hips sink from -0.3 to -0.56. The right arm goes by angles at first and reaches for the
    // ground only in `kneeling`.
    const Stance touching = kneeling.Hips(0.f, -0.3f, -0.08f).Pelvis(22.f).Torso(12.f).Right(Swing{30.f, 70.f, 30.f});
    const Stance lookingUp = kneeling.Shifted(kUp * 0.02f).Head(2.f);
    return Animate("HeroLand", {{0.f, touching}, {0.08f, kneeling, Ease::OutQuad}, {0.38f, lookingUp}});
}

Clip TreadWater() {
    return Cycle("TreadWater", 1.5f, [](float phase) {
        // The arms scull as mirror images, while the legs have opposite signs and so take turns.
        const float scull = Wave(phase);
        return Stance{}
            .Hips(0.f, 0.32f + 0.025f * Wave(phase + 0.1f), -0.05f)
            .Pelvis(10.f)
            .Torso(3.f)
            .Head(-5.f)
            .Both(Swing{34.f, 46.f - 14.f * Crest(phase), 46.f + 14.f * scull, 30.f - 34.f * scull})
            .Left(Bend{42.f + 20.f * scull, 66.f + 28.f * Crest(phase), 14.f, 25.f})
            .Right(Bend{42.f - 20.f * scull, 66.f - 28.f * Crest(phase), 14.f, 25.f});
    });
}

Clip Swim() {
    // A crawl: the arm pulls under the chest from overhead to the hip, and comes back through the air, elbow high.
    const auto stroke = [](float phase) {
        // Only one of these two is above zero at a time: `pull` in the first half of the phase,
        // `recovery` in the second. Squaring them lets each set in and fade without a jerk.
        const float recovery = Square(std::max(0.f, -Wave(phase)));
        const float pull = Square(std::max(0.f, Wave(phase)));
        // Runs from 180, overhead, through 0 at the hip at phase 0.5, to -180, which is overhead
        // again, so the loop closes. The added wave slows the arm near both ends and speeds it up
        // between. The right arm's phase runs past 1, which does no harm, as the angle is then
        // just a full turn further.
        const float sweep = 180.f - 360.f * phase + 16.f * Wave(2.f * phase);
        return Swing{sweep, 10.f + 50.f * pull + 55.f * recovery, 10.f + 42.f * recovery,
                     60.f * pull + 40.f * recovery};
    };
    const auto kick = [](float phase) { return Bend{4.f + 14.f * Wave(phase), 20.f + 16.f * Crest(phase), 3.f, 55.f}; };
    // The arms are half a cycle apart, and the doubled phase gives each leg two kicks for every
    // stroke.
    const auto stanceAt = [&](float phase) {
        const float roll = Wave(phase);
        return Stance{}
            .Hips(0.f, 0.58f + 0.015f * Wave(2.f * phase), -0.15f)
            .Pelvis(80.f)
            .Torso(-8.f, 26.f * roll)
            .Head(28.f, 14.f * roll)
            .Left(stroke(phase))
            .Right(stroke(phase + 0.5f))
            .Left(kick(2.f * phase))
            .Right(kick(2.f * phase + 0.5f));
    };
    return Cycle("Swim", 1.1f, stanceAt).Moving(kForward * 2.5f);
}

Motion Climbing(Symbol sideways, Symbol upward) {
    constexpr float kSeconds = 0.5f;
    constexpr Vec3 kSpeeds{1.5f, 2.5f, 0.f};
    // Standing still is the centre of the blend. It has the same length as the eight directions
    // around it.
    std::vector<Motion::Placed<Vec2>> ways{{{0.f, 0.f}, Hang(kSeconds)}};
    for (int degrees = 0; degrees < 360; degrees += 45) {
        // A unit vector for each 45 degrees. The clip is placed at that vector, so the blend's
        // parameters run from -1 to 1, while the speed is scaled by axis: 2.5 m/s straight up, 1.5
        // sideways and about 1.06 by 1.77 on a diagonal.
        const Vec3 way = Euler(0.f, 0.f, static_cast<float>(degrees)) * kUp;
        ways.push_back({Vec2{way}, Climb(way * kSpeeds, kSeconds)});
    }
    return Blended(sideways, upward, std::move(ways));
}

Clip VaultLow() {
    const Stance gathering = Squatting().Hips(0.f, -0.22f, -0.04f).Both(Swing{-38.f, 30.f, 14.f});
    const Stance springing = Stance{}
                                 .Hips(0.f, 0.02f, 0.06f)
                                 .Pelvis(18.f)
                                 .Torso(16.f, 14.f)
                                 .Head(18.f)
                                 .Left(Reach{{-0.22f, 0.95f, 0.6f}})
                                 .Right(Swing{40.f, 60.f, 30.f})
                                 .Left(Bend{10.f, 44.f, 0.f, 36.f})
                                 .Right(Bend{88.f, 100.f, 8.f, 15.f});
    // The left hand goes from 0.95 to 0.1 in the model's space. That keeps it on one spot if the
    // person's object rises by about 0.85 m meanwhile, so these heights depend on how the object
    // is moved.
    const Stance over = Stance{}
                            .Hips(0.06f, -0.36f, -0.06f)
                            .Pelvis(26.f, -14.f, 24.f)
                            .Torso(26.f, 18.f, 8.f)
                            .Head(16.f)
                            .Left(Reach{{-0.36f, 0.1f, 0.2f}, {0.4f, 0.f, -1.f}})
                            .Right(Swing{24.f, 36.f, 72.f})
                            .Left(Bend{118.f, 138.f, -6.f, 10.f})
                            .Right(Bend{122.f, 104.f, 12.f, 5.f});
    return AsVault(Animate("VaultLow", {{0.f, Standing()},
                                        {0.15f, gathering, Ease::OutQuad},
                                        {0.28f, springing, Ease::InQuad},
                                        {0.44f, over, Ease::OutQuad},
                                        {0.6f, Squatting()},
                                        {0.8f, Standing()}}));
}

Clip VaultMedium() {
    constexpr Vec3 kElbow{0.6f, 0.1f, -1.f};
    const Stance gathering = Squatting().Hips(0.f, -0.24f, -0.06f).Head(-10.f).Both(Reach{{0.26f, 1.18f, 0.72f}});
    const Stance springing = Stance{}
                                 .Hips(0.f, 0.04f, 0.f)
                                 .Pelvis(14.f)
                                 .Torso(16.f)
                                 .Head(10.f)
                                 .Both(Reach{{0.28f, 1.15f, 0.48f}, kElbow})
                                 .Both(Bend{10.f, 14.f, 3.f, 44.f});
    // Built on `springing`, but each part is set anew, the hips too, which count from the bind
    // pose and not from the stance before. The hands sink relative to the body as it is pressed
    // up, from 1.15 to 0.4 and then 0.08.
    const Stance pressing = springing.Hips(0.f, -0.3f, -0.22f)
                                .Pelvis(42.f)
                                .Torso(26.f)
                                .Head(26.f)
                                .Both(Reach{{0.28f, 0.4f, 0.28f}, kElbow})
                                .Left(Bend{42.f, 48.f, 3.f, 36.f})
                                .Right(Bend{108.f, 120.f, 24.f, 10.f});
    // Both legs change from angles to planted feet: the left on its ball behind, the right flat
    // under the body, ready to rise through `Squatting`.
    const Stance mounting = pressing.Hips(0.f, -0.52f, -0.2f)
                                .Pelvis(46.f)
                                .Torso(28.f)
                                .Head(12.f)
                                .Both(Reach{{0.26f, 0.08f, 0.3f}, kElbow})
                                .Left(Plant{{-0.13f, 0.03f, -0.34f}, -6.f, 50.f})
                                .Right(Plant{{0.15f, 0.f, -0.03f}, 14.f});
    return AsVault(Animate("VaultMedium", {{0.f, Standing()},
                                           {0.2f, gathering, Ease::OutQuad},
                                           {0.35f, springing, Ease::InQuad},
                                           {0.54f, pressing, Ease::Linear},
                                           {0.72f, mounting, Ease::OutQuad},
                                           {0.9f, Squatting(), Ease::InQuad},
                                           {1.1f, Standing(), Ease::OutQuad}}));
}

Clip RopeShoot() {
    // The cast stance with the hips lower and the arm drawn in by some 22 cm. The clip ends in it
    // and does not return to `Ready`.
    const Stance bracing = RopeCast().Hips(0.f, -0.17f, 0.f).Left(Reach{{-0.05f, 1.52f, 0.7f}});
    return Animate("RopeShoot", {{0.f, RopeDrawn()}, {0.12f, RopeCast(), Ease::OutCubic}, {0.45f, bracing}});
}

Clip RopeFly() {
    return Cycle("RopeFly", 0.7f, [](float phase) {
        const float flutter = Wave(phase);
        // The left hand is held at a fixed point ahead, as if on the rope, and only the free limbs
        // and the torso flutter.
        return Stance{}
            .Pelvis(52.f, 8.f)
            .Torso(-10.f, 18.f + 2.f * flutter, -8.f)
            .Head(-2.f)
            .Left(Reach{{-0.1f, 1.72f, 0.92f}, {1.f, -0.5f, 0.f}})
            .Right(Swing{-26.f + 4.f * flutter, 34.f, 26.f})
            .Left(Bend{-6.f + 4.f * flutter, 16.f + 7.f * Crest(phase), 3.f, 48.f})
            .Right(Bend{46.f - 4.f * flutter, 98.f - 6.f * Crest(phase), 6.f, 38.f});
    });
}

Clip RopeDrag() {
    const Stance gripping = RopeCast()
                                .Hips(0.f, -0.13f, 0.1f)
                                .Pelvis(12.f, 20.f)
                                .Torso(10.f, 0.f)
                                .Left(Reach{{-0.02f, 1.24f, 0.94f}})
                                .Right(Reach{{0.03f, 1.2f, 0.76f}});
    // The lean changes from 12 forward to 12 back and the left hand comes in from 0.94 to 0.1, so
    // the pull is made by the whole body. The left foot braces on its heel.
    const Stance heaving = Ready()
                               .Hips(0.05f, -0.2f, -0.17f)
                               .Pelvis(-12.f, 44.f)
                               .Torso(-10.f, 22.f)
                               .Head(6.f)
                               .Left(Reach{{0.1f, 1.05f, 0.1f}})
                               .Right(Reach{{0.24f, 0.98f, -0.16f}, {0.5f, -0.2f, -1.f}})
                               .Left(Plant{{-0.14f, 0.f, 0.2f}, 10.f, -18.f});
    return Animate("RopeDrag", {{0.f, RopeDrawn()},
                                {0.13f, RopeCast(), Ease::OutCubic},
                                {0.42f, gripping},
                                {0.6f, heaving, Ease::InOutCubic},
                                {0.9f, Ready()}});
}

Clip RopeFail() {
    const Stance puzzled = Ready()
                               .Pelvis(3.f, 18.f)
                               .Torso(8.f, -8.f)
                               .Head(28.f, -16.f, 10.f)
                               .Left(Reach{{-0.1f, 1.24f, 0.36f}})
                               .Right(Swing{0.f, 25.f, 12.f});
    // The cast is keyed twice to hold it for 0.12 s before the puzzled look. In the last key only
    // the left hand still sinks, by 8 cm.
    return Animate("Fail", {{0.f, RopeDrawn()},
                            {0.12f, RopeCast(), Ease::OutCubic},
                            {0.24f, RopeCast()},
                            {0.46f, puzzled},
                            {0.6f, puzzled.Left(Reach{{-0.17f, 1.16f, 0.34f}})}});
}

}  // namespace content::people
