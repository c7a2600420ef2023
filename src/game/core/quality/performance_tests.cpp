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
    if (!isInit) return;
    Timer();
    ChangeFps();  // after the result is taken, so the last frame does not count
}

void FpsTest::Timer() {
    timer -= time::Delta();
    if (timer > 0.f) return;
    isInit = false;
    EndTesting();
}

void FpsTest::ChangeFps() {
    // Game time caps a frame at a tenth of a second: by it, no machine would ever score too slow for the lowest level.
    fps = 1.f / time::RealDelta();
    sumFps += fps;
    ++fpsCounter;
    absFps = sumFps / fpsCounter;
}

void FpsTest::EndTesting() {
    Result = 100.f / MaxFps * absFps;
    CallEndTestingEvent(Result, *this);
}

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = 1.f;
    if (timer < time::Step()) Counter = time::Step() / timer;
    count = 0;
}

void InstantiateTest::OnStep() {
    if (IsEnd) return;
    // The timer is not wound up again: from then on every step creates some.
    for (int i = 0; timer <= 0.f && i < static_cast<int>(Counter); ++i) {
        try {
            TryInstantiate();
        } catch (const std::exception&) {
            CatchInstantiate();
        }
    }
    timer -= time::Delta();
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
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
