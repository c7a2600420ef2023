#include "game/vehicles_traffic/lights/traffic_light.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;

void SetShown(const LightObjects& entry, bool isShown) {
    for (const Ref<Object> object : entry.Objects) object->SetActive(isShown);
}

}  // namespace

void TrafficLight::OnCreate() {
    // The colours at the ends are shown twice in a row: once on the way there, and once on the way back.
    LightAndObjects.front().ActiveTime /= 2.f;
    LightAndObjects.back().ActiveTime /= 2.f;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        SetShown(entry, false);
    }
}

void TrafficLight::OnEnable() {
    redPhase = RedFirst == (FloorToInt(time::Now() / cycleTime) % 2 == 0);
    float timeLeft = -std::fmod(time::Now(), cycleTime);
    for (std::size_t i = 0, count = LightAndObjects.size(); i < count && timeLeft <= 0.f; ++i) {
        const LightObjects& entry = LightAndObjects[redPhase ? i : count - 1 - i];
        timeLeft += entry.ActiveTime;
        if (timeLeft > 0.f) SwitchOn(entry.TrafficLight);
    }
    currentSignalLength = timeLeft;
}

void TrafficLight::OnStep() {
    if (time::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

void TrafficLight::NextSignal() {
    const int next = static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
    if (next >= 0 && next < std::ssize(LightAndObjects)) return SwitchOn(static_cast<TrafficLightColor>(next));
    // At an end the colour stays for its other half
    redPhase = !redPhase;
    lastSignalChangeTime = time::Now();
    // Its full half: after a start in the middle of it, the end colour would last only what had been left of it.
    const LightObjects* entry = EntryOf(currentTrafficLight);
    currentSignalLength = entry ? entry->ActiveTime : 0.f;
}

void TrafficLight::SwitchOn(TrafficLightColor color) {
    const LightObjects* entry = EntryOf(color);
    if (const LightObjects* shown = EntryOf(currentTrafficLight)) SetShown(*shown, false);
    if (entry) SetShown(*entry, true);
    currentTrafficLight = color;
    currentSignalLength = entry ? entry->ActiveTime : 0.f;
    lastSignalChangeTime = time::Now();
}

const LightObjects* TrafficLight::EntryOf(TrafficLightColor color) const {
    const auto entry = std::ranges::find(LightAndObjects, color, &LightObjects::TrafficLight);
    return entry == LightAndObjects.end() ? nullptr : &*entry;
}

}  // namespace KavoGame::Traffic
