/*
 * Checks that seconds become two-digit minutes and seconds without hours: 3725 is 62:05.
 */
#include "game/core/constants.h"

#include <gtest/gtest.h>

TEST(Constants, TimesAreMinutesAndSeconds) {
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {65, "01:05"}, {600, "10:00"}, {3725, "62:05"}}) {
        EXPECT_EQ(game::Constants::GetTimeFromSecond(seconds), text);
    }
}
