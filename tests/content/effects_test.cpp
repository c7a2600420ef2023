/*
 * Spawns each effect in turn before a black background and counts the pixels that it lights. An
 * effect must show within its first frames and be gone after its time, or after it is stopped if
 * it loops.
 */
#include "content/art/effects/effects.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

int LitPixels() {
    const Picture picture = render::DrawPicture();
    // Any pixel that is not exactly black counts, so the background must be pure black.
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), [](PackedColor p) { return p != Pack(kBlack); }));
}

TEST(Effects, EachShowsAtOnceAndLeavesNothingBehind) {
    Sandbox game{{.scenes = {{"Empty", [] {}}}}, {}, {.screenSize = {320, 240}}};
    CreateObject("Camera", {0.f, 3.f, -9.f}).LookAt(kUp).Add<Camera>().background = Background::Color;

    for (const Template& effect : content::effects::All()) {
        SCOPED_TRACE(effect.Name());
        Object& object = Spawn(effect);
        ParticleEmitter& first = *object.Get<ParticleEmitter>();
        if (effect == content::effects::NitroFlame()) first.style.rate = 50.f;

        int mostPixels = 0;
        for (int look = 0; look < 5; ++look) {
            object.Move(kRight * 0.3f);  // some show only where they have been
            game.RunFrames(4);
            // The best of five looks counts, since an effect may be dim at one moment and bright
            // at another.
            mostPixels = std::max(mostPixels, LitPixels());
        }
        EXPECT_GT(mostPixels, 5);

        if (first.style.loops) first.Stop();
        // A looping effect gets 3 seconds for its last particles to die. For the others, the 0.3
        // allows for the twenty frames already spent on the looks.
        game.Wait(first.style.loops ? 3.f : content::effects::Seconds(effect) - 0.3f);
        EXPECT_EQ(LitPixels(), 0);
        Destroy(object);
    }
}

}  // namespace
