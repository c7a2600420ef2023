/*
 * Drives a `SlowUpdateProc` by hand, one fixed update at a time, and notes in which updates its
 * callback ran and how much time it was told had passed.
 */
#include "game/core/slow_update_proc.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace {

using KavoGame::GlobalComponent::SlowUpdateProc;
using testing::ElementsAre;

TEST(SlowUpdateProc, CarriesItsOverrunAndTakesANewPeriodAtOnce) {
    Sandbox game;
    game.Host().frameSeconds = 0.0625;  // exact in binary
    game.RunFrames();

    int advance = 0;
    std::vector<int> ranAt;
    std::vector<float> frameCounts;
    SlowUpdateProc ticker{[&] {
                              ranAt.push_back(advance);
                              frameCounts.push_back(ticker.DeltaTime() / 0.0625f);
                              if (ranAt.size() == 5) ticker.SetUpdateTime(0.25f);
                          },
                          1.5f * 0.0625f};
    for (; advance < 11; ++advance) ticker.ProceedOnFixedUpdate();

    // The period is 1.5 frames and the first run is immediate. The run at 2 comes half a frame
    // late; that half counts towards the next, so one more frame is enough at 3, again with 1.5
    // frames reported. The fifth run, at 6, sets a period of four frames, hence 10.
    EXPECT_THAT(ranAt, ElementsAre(0, 2, 3, 5, 6, 10));
    EXPECT_THAT(frameCounts, ElementsAre(1.5f, 2.f, 1.5f, 2.f, 1.5f, 4.f));
}

}  // namespace
