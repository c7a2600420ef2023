/*
 * Pins down the conventions of the maths functions that game code depends on: handedness, order of
 * rotations, rounding, clamping and the behaviour at degenerate input. Rotations are checked by
 * what they do to a vector, since different angles can describe the same rotation. Angles are in
 * degrees.
 */
#include "engine/math/math.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

MATCHER_P(IsAbout, wanted, fmt::format("is about ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // A tolerance on the distance between two vectors, not on each component.
    return Distance(arg, wanted) < 2e-3f;
}

TEST(Rotations, AreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsAbout(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsAbout(kDown));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsAbout(kUp));
    // Roll takes right to up, pitch takes up to forward, yaw takes forward to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsAbout(kRight));
    // The angles come back between 0 and 360: -30 as 330, -100 as 260.
    EXPECT_THAT(EulerAngles(Euler(-30, -100, 20)), IsAbout(Vec3(330, 260, 20)));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
}

TEST(Rotations, SurviveTheAwkwardDirections) {
    // Up and down leave a look rotation without a clear sideways axis, and back, being opposite to
    // forward, leaves a turn between the two without one.
    for (const Vec3& direction : {kUp, kDown, kBack, Vec3{3, -4, 5}}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsAbout(Normalized(direction)));
        EXPECT_THAT(RotationBetween(kForward, direction) * kForward, IsAbout(Normalized(direction)));
        EXPECT_THAT(Euler(EulerAngles(LookRotation(direction))) * kForward, IsAbout(Normalized(direction)));
    }
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(AngleBetween(Euler(10, 20, 30), Euler(10, 20.001f, 30)), 0.f);
    // 270 degrees is reached sooner by going backwards, so a step of 30 leads to -30.
    EXPECT_NEAR(AngleBetween(RotateTowards(kNoRotation, Euler(0, 270, 0), 30), Euler(0, -30, 0)), 0.f, 0.1f);
}

TEST(Scalars, KeepTheRulesThatGameCodeLeansOn) {
    // With the limits crossed, the lower one wins.
    EXPECT_EQ(Clamp(0, 5, 1), 5);
    EXPECT_EQ(Sign(0.f), 1.f);
    EXPECT_EQ(Lerp(2.f, 4.f, 7.f), 4.f);
    EXPECT_EQ(MoveTowards(0.1f, 0.3f, 0.25f), 0.3f);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(AngleDifference(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(Wrap(-1.f, 5.f), 4.f);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndStandsStillInAPause) {
    float value = 0.f;
    float velocity = 0.f;
    for (int frame = 0; frame < 100; ++frame) {
        // SmoothDamp is evaluated before exchange stores its result, so it still works from the
        // old value.
        const float before = std::exchange(value, SmoothDamp(value, 10.f, velocity, 0.3f, 0.02f));
        ASSERT_TRUE(value >= before && value <= 10.f);
        // A step of zero time must not move the value. It shares the running velocity, so a
        // division by zero here would show in the check after the loop.
        ASSERT_NEAR(SmoothDamp(value, 10.f, velocity, 0.3f, 0.f), value, 1e-5f);
    }
    EXPECT_NEAR(value, 10.f, 0.01f);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(Poses, ComposeAndComeApartAgain) {
    const Pose parent{{1, 2, 3}, Euler(20, 90, 0), Vec3{2}};
    const Pose child{{0, 0, 1}, Euler(0, 45, 10)};
    // The product applies the child first and the parent second.
    EXPECT_THAT((parent * child).Apply(kOne), IsAbout(parent.Apply(child.Apply(kOne))));
    EXPECT_THAT((parent * child).RelativeTo(parent).position, IsAbout(child.position));
    EXPECT_THAT(parent.Unapply(parent.Apply(kOne)), IsAbout(kOne));
    EXPECT_THAT(Vec3(parent.Matrix() * Vec4(kOne, 1)), IsAbout(parent.Apply(kOne)));
}

}  // namespace
