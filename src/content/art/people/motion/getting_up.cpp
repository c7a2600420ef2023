/*
 * Both ways of getting up run through GetUp and differ only in their first two stances, lying and
 * propped up; from there they share the squat and the end in Standing.
 */
#include "content/art/people/motion/getting_up.h"

#include "content/art/people/motion/ground.h"

namespace content::people {

using namespace engine;

namespace {

// Built on Standing, so the feet are already in their final places and only the hips, trunk, head
// and arms move in the last stretch.
Stance Squatting() {
    return Standing().Hips(0.f, -0.5f, -0.17f).Pelvis(28.f).Torso(26.f).Head(18.f).Both(Reach{{0.24f, 0.5f, 0.32f}});
}

// The keys are shares of kGetUpSeconds: out of 2.4 seconds the body lies still until 0.48, is
// propped up at 1.08, squats at 1.68 and stands at the end.
Clip GetUp(Symbol name, const Stance& lying, const Stance& propped) {
    return Animate(name, {{0.f, lying},
                          {0.2f * kGetUpSeconds, lying},
                          {0.45f * kGetUpSeconds, propped},
                          {0.7f * kGetUpSeconds, Squatting()},
                          {kGetUpSeconds, Standing()}});
}

}  // namespace

Clip GetUpFromBack() {
    const Stance lying = Stance{}
                             .Hips(0.f, -0.85f, -0.45f)
                             .Pelvis(-88.f)
                             .Head(-80.f)
                             .Both(Reach{{0.36f, 0.05f, -0.42f}, {1.f, 0.2f, -0.5f}})
                             .Both(Plant{{0.16f, 0.f, 0.36f}, 15.f, -55.f});
    // Starts from Standing, not from `lying`, so the feet reach their standing places already
    // here. The hands are behind the hips, at -0.6 against -0.45, to prop up the trunk.
    const Stance sitting = Standing()
                               .Hips(0.f, -0.84f, -0.45f)
                               .Pelvis(-32.f)
                               .Torso(30.f)
                               .Head(8.f)
                               .Both(Reach{{0.32f, 0.06f, -0.6f}, {0.6f, 0.f, -1.f}});
    return GetUp("GetUpFromBack", lying, sitting);
}

Clip GetUpFromChest() {
    const Stance lying = Stance{}
                             .Hips(0.f, -0.84f, 0.1f)
                             .Pelvis(88.f)
                             .Head(70.f)
                             .Both(Reach{{0.36f, 0.05f, 0.5f}, {0.6f, 1.f, -0.6f}})
                             .Both(Bend{0.f, 6.f, 4.f, 50.f});
    // The hands stay almost where they lay, 0.48 ahead instead of 0.5, while the hips rise by
    // 0.34: the body pushes itself up from the ground.
    const Stance onAllFours = lying.Hips(0.f, -0.5f, -0.05f)
                                  .Pelvis(76.f)
                                  .Torso(8.f)
                                  .Head(48.f)
                                  .Both(Reach{{0.28f, 0.05f, 0.48f}, {0.6f, 0.f, -1.f}})
                                  .Both(Bend{84.f, 104.f, 4.f, 20.f});
    return GetUp("GetUpFromChest", lying, onAllFours);
}

}  // namespace content::people
