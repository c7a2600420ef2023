/*
 * Changes an event's listeners from inside a call of that event and checks which calls each of
 * them still hears.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

struct Ear : Referable {
    void Hear(int value) { heard.push_back(value); }

    std::vector<int> heard;
};

TEST(Events, ListenersMayComeAndGoDuringACall) {
    Event<int> event;
    Ear leaving;
    Ear joining;
    auto dying = std::make_unique<Ear>();
    event.Add([&](int value) {
        if (value != 1) return;
        event.Remove(leaving, &Ear::Hear);
        event.Add(joining, &Ear::Hear);
        dying.reset();
    });
    event.Add(leaving, &Ear::Hear);
    event.Add(*dying, [](int value) { EXPECT_EQ(value, 0) << "called after its owner's end"; });

    // Call 1 makes the changes: the removed listener and the one whose owner died miss that same
    // call, while the added one first hears 2.
    for (const int value : {0, 1, 2}) event(value);
    EXPECT_THAT(leaving.heard, testing::ElementsAre(0));
    EXPECT_THAT(joining.heard, testing::ElementsAre(2));
}

}  // namespace
