#include "game/core/quality/performance_tests.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

void PerformanceTest::CallEndTestingEvent(float result, PerformanceTest& test) {
    IsEnd = true;
    EndTestingEvent(result, test);
}

void FpsTest::Init() {
    timer = DetectingTime;
    isInit = true;
}

void FpsTest::OnFrame() {
    // Game time would rate no machine below ten frames a second, which is where it starts to slow down.
    const float frameTime = time::RealDelta();
    if (!isInit || frameTime <= 0.f) return;
    timer -= time::Delta();
    if (timer <= 0.f) return EndTesting();
    sumFps += 1.f / frameTime;
    ++fpsCounter;
}

void FpsTest::EndTesting() {
    isInit = false;
    const float absFps = sumFps / std::max(fpsCounter, 1.f);
    Result = 100.f / MaxFps * absFps;
    CallEndTestingEvent(Result, *this);
}

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = std::max(time::Step() / timer, 1.f);
    count = failures = 0;
}

void InstantiateTest::OnStep() {
    if (IsEnd) return;
    // The timer is not wound up again: from then on every step creates some.
    for (int i = 0; timer <= 0.f && i < static_cast<int>(Counter); ++i) {
        try {
            TryInstantiate();
        } catch (const std::exception&) {
            CatchInstantiate();
            ++failures;
        }
    }
    timer -= time::Delta();
    if (static_cast<float>(count + failures) >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::TryInstantiate() {
    const Object& point = *Random().Pick(InstantiatePoints);
    Object& copy = Spawn(Random().Pick(InstantiateObjects), point.Position(), point.Rotation());
    copy.SetName(std::to_string(count++));
    ObjectsInScene.emplace_back(copy);
    if (static_cast<float>(ObjectsInScene.size()) <= MaxObjectOnScene) return;
    Destroy(ObjectsInScene.front());
    ObjectsInScene.pop_front();
}

void InstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, *this);
    log::Info("{} {}", Self().Name(), Result);
}

}  // namespace KavoGame::GlobalComponent
