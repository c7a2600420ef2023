/*
 * Runs road junctions and their lamps. `WaysControl::OnCreate` marks the mode of each exit in use,
 * which has to happen before `VehiclePath::OnStart` copies the first node's mode along the road.
 * While the hero is near, a junction with lights counts down and then writes the outcome into its
 * exit nodes. `TrafficLight` reads it from there, so the node is all that junction and lamps
 * share.
 */
#include "game/mission/traffic/road_nodes.h"

#include "engine/scene/time.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {
namespace {

using namespace engine;

// Metres from the hero
constexpr float kJunctionRange = 300.f;
constexpr float kLampRange = 200.f;

bool HeroIsWithin(float range, const Object& place) {
    return DistanceSquared(AIContoller::manager->player->Position(), place.Position()) <= Square(range);
}

}  // namespace

void VehiclePath::OnStart() {
    firstNode = Self().Child(0).Get<Node>();
    for (int i = 0; i < Self().ChildCount(); ++i) Self().Child(i).Get<Node>()->mode = firstNode->mode;
}

Ref<Object>& WaysControl::Way(int number) {
    const std::array ways{&way1, &way2, &way3, &way4};
    return *ways.at(static_cast<std::size_t>(number - 1));
}

int& WaysControl::WayMode(int number) {
    const std::array modes{&way1Mode, &way2Mode, &way3Mode, &way4Mode};
    return *modes.at(static_cast<std::size_t>(number - 1));
}

void WaysControl::OnCreate() {
    for (int number = 1; number <= std::min(ways, static_cast<int>(trafficMode.size())); ++number) {
        if (const Ref<Object> exit = Way(number)) {
            exit->Get<Node>()->mode = WayMode(number) == 1 ? Node::kTwoWay : Node::kOneWay;
        }
    }
}

void WaysControl::OnStart() {
    for (int number = 1; number <= static_cast<int>(trafficMode.size()); ++number) {
        if (const Ref<Object> exit = Way(number))
            waysConnected.at(static_cast<std::size_t>(number - 1)) = exit->Get<Node>();
    }
    TrafficWaitTimer = kChangeOver;
    if (!TCActive) return;
    TrafficTimer = TrafficTime;
    ApplyLights();
}

void WaysControl::OnFrame() {
    if (!TCActive || !HeroIsWithin(kJunctionRange, Self())) return;
    CountDown();
    ApplyLights();
}

// Green runs out first, and the change-over starts in that same frame. With 10 s of green and two
// groups, a turn lasts about 13 s and `TrafficNumber` goes 1, 2, 1.
void WaysControl::CountDown() {
    TrafficTimer = MoveTowards(TrafficTimer, 0.f, time::Delta());
    if (TrafficTimer > 0.f) return;
    TrafficWaitTimer = MoveTowards(TrafficWaitTimer, 0.f, time::Delta());
    if (TrafficWaitTimer > 0.f) return;
    TrafficNumber = TrafficNumber >= TrafficWays ? 1 : TrafficNumber + 1;
    TrafficTimer = TrafficTime;
    TrafficWaitTimer = kChangeOver;
}

// Bit 0 stands for `way1`, so a group of 5 (binary 101) rules exits 1 and 3. An exit in two groups
// keeps what the later one writes.
void WaysControl::ApplyLights() {
    for (int group = 1; const int exits : trafficNumbers) {
        const TrafficMode turn = group++ == TrafficNumber ? TrafficMode::Go : TrafficMode::Stop;
        for (std::size_t exit = 0; exit < trafficMode.size(); ++exit) {
            const Ref<Node> node = waysConnected[exit];
            if (!node || (exits & 1 << exit) == 0) continue;
            // The change-over timer stays full during green, so any lower value means yellow, for
            // the waiting groups too.
            node->trafficMode = TrafficWaitTimer < kChangeOver ? TrafficMode::Wait : turn;
            node->trafficNode = true;
        }
    }
}

void TrafficLight::OnFrame() {
    const bool isLit = HeroIsWithin(kLampRange, *currentNode);
    redLight->SetActive(isLit && nodeComponent->trafficMode == TrafficMode::Stop);
    yellowLight->SetActive(isLit && nodeComponent->trafficMode == TrafficMode::Wait);
    greenLight->SetActive(isLit && nodeComponent->trafficMode == TrafficMode::Go);
}

}  // namespace game
