#include "game/mission/traffic/road_nodes.h"

#include <span>

#include "engine/scene/time.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {
namespace {

using namespace engine;

// Metres from the hero
constexpr float kJunctionRange = 300.f;
constexpr float kLampRange = 200.f;

bool HeroIsWithin(float range, const Object& place) {
    const Ref<Object> hero = AIContoller::manager->player;
    return hero && DistanceSquared(hero->Position(), place.Position()) <= Square(range);
}

}  // namespace

void VehiclePath::OnStart() {
    const Symbol mode = Self().Child(0).Get<Node>()->mode;
    for (int i = 1; i < Self().ChildCount(); ++i) Self().Child(i).Get<Node>()->mode = mode;
}

void WaysControl::OnCreate() {
    for (const Way& way : std::span{waysConnected}.first(static_cast<std::size_t>(ways))) {
        if (way.node) way.node->mode = way.isTwoWay ? Node::kTwoWay : Node::kOneWay;
    }
}

void WaysControl::OnStart() {
    if (!TCActive) return;
    TrafficTimer = TrafficTime;
    ApplyLights();
}

void WaysControl::OnFrame() {
    if (!TCActive || !HeroIsWithin(kJunctionRange, Self())) return;
    CountDown();
    ApplyLights();
}

void WaysControl::CountDown() {
    TrafficTimer = MoveTowards(TrafficTimer, 0.f, time::Delta());
    if (TrafficTimer > 0.f) return;
    TrafficWaitTimer = MoveTowards(TrafficWaitTimer, 0.f, time::Delta());
    if (TrafficWaitTimer > 0.f) return;
    TrafficNumber = TrafficNumber >= TrafficWays ? 1 : TrafficNumber + 1;
    TrafficTimer = TrafficTime;
    TrafficWaitTimer = kChangeOver;
}

void WaysControl::ApplyLights() {
    for (int group = 1; const int exits : trafficNumbers) {
        const TrafficMode turn = group++ == TrafficNumber ? TrafficMode::Go : TrafficMode::Stop;
        for (std::size_t exit = 0; exit < waysConnected.size(); ++exit) {
            const Ref<Node> node = waysConnected[exit].node;
            if (!node || (exits & 1 << exit) == 0) continue;
            node->trafficMode = TrafficWaitTimer < kChangeOver ? TrafficMode::Wait : turn;
            node->trafficNode = true;
        }
    }
}

void TrafficLight::OnFrame() {
    const bool isLit = HeroIsWithin(kLampRange, currentNode->Self());
    redLight->SetActive(isLit && currentNode->trafficMode == TrafficMode::Stop);
    yellowLight->SetActive(isLit && currentNode->trafficMode == TrafficMode::Wait);
    greenLight->SetActive(isLit && currentNode->trafficMode == TrafficMode::Go);
}

}  // namespace game
