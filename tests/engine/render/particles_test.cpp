/*
 * Lets a Sandbox advance frames, then compares particle counts and world bounds with what rate,
 * speed, life and trail length predict. Each test makes its Sandbox first and its objects after
 * it, and reads results once frames have run.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

TEST(Particles, ABurstEndsByItselfAndComesAgainWithItsObject) {
    Sandbox game;
    // A copy taken before the emitter exists. Had the effect drawn from the shared stream, the two
    // would give different bits at the end.
    RandomStream untouched = Random();
    auto& emitter = CreateObject("Sparks").Add<ParticleEmitter>(
        ParticleStyle{.burst = 12, .delay = 0.1f, .duration = 0.1f, .speed = 10.f, .life = 0.5f, .size = 0.1f});

    game.RunFrames(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    // This reaches 0.4 s. The burst came at 0.1 s, so its particles are 0.3 s old and at speed 10
    // have flown 3 units. They die at 0.6 s, before the check at 0.7 s.
    game.Wait(0.36f);
    EXPECT_EQ(emitter.ParticleCount(), 12);
    EXPECT_NEAR(emitter.WorldBounds().Center().z, 3.f, 0.3f);
    game.Wait(0.3f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsPlaying());

    emitter.Self().SetActive(false).SetActive(true);
    game.Wait(0.2f);
    EXPECT_EQ(emitter.ParticleCount(), 12);
    EXPECT_EQ(Random().Bits(), untouched.Bits()) << "effects must not change the game's luck";
}

TEST(Particles, ALoopKeepsItsRateFreezesInAPauseAndStopsWithItsParent) {
    Sandbox game;
    auto& fire = CreateObject("Fire").Add<ParticleEmitter>();
    auto& smoke = fire.Self().AddChild("Smoke").Add<ParticleEmitter>(ParticleStyle{.rate = 30.f, .loops = true});
    game.Wait(2.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);

    // Stopping the parent stops the child's supply too, but living particles stay until their life
    // of about a second has passed in game time, which the pause holds back.
    fire.Stop();
    time::SetScale(0.f);
    game.Wait(2.f);
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
    time::SetScale(1.f);
    game.Wait(1.1f);
    EXPECT_EQ(smoke.ParticleCount(), 0);

    fire.Play();
    game.Wait(0.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 15, 1);
}

TEST(Trail, ReachesBackForItsSecondsAndForgetsWhenSwitchedOff) {
    Sandbox game;
    Object& rocket = CreateObject("Rocket");
    auto& trail = rocket.Add<TrailRenderer>();
    trail.seconds = 0.2f;
    for (int frame = 0; frame < 30; ++frame) {
        rocket.Move(kForward);
        game.RunFrames();
    }
    // At 0.02 s a frame, 0.2 s reaches back ten frames of one unit each.
    EXPECT_NEAR(trail.WorldBounds().Size().z, 10.f, 1.2f);

    // Points kept from before the switch would stretch the bounds from the old place to the
    // origin.
    rocket.SetActive(false).SetPosition(kZero).SetActive(true);
    game.RunFrames();
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
