#pragma once

#include <deque>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent {

/// One timed measurement of the machine.
class PerformanceTest : public engine::Component {
public:
    using CalcOfResults = engine::Event<float, engine::Ref<PerformanceTest>>;

    CalcOfResults EndTestingEvent;
    bool IsEnd = false;
    /// It only loads the machine, and does not count.
    bool IsNotReturnResults = false;
    float DetectingTime = 0.f;  // seconds

    virtual void Init() = 0;
    /// 100 is as fast as is wanted.
    virtual float GetResult() const { return Result; }

protected:
    virtual void EndTesting() = 0;
    void CallEndTestingEvent(float result, PerformanceTest& test);

    float Result = 0.f;
};

/// Scores the mean of the frames' rates.
class FpsTest final : public PerformanceTest {
public:
    /// The rate that scores 100.
    float MaxFps = 58.f;

    void Init() override;

private:
    void OnFrame() override;
    void EndTesting() override;

    void Timer();
    void ChangeFps();

    float timer = 0.f;
    float sumFps = 0.f;
    float fpsCounter = 0.f;
    float fps = 0.f;
    float absFps = 0.f;  // the mean so far
    bool isInit = false;
};

/// Keeps creating objects. Each that it fails to create costs 10 points.
class InstantiateTest final : public PerformanceTest {
public:
    std::vector<engine::Template> InstantiateObjects;
    std::vector<engine::Ref<engine::Object>> InstantiatePoints;
    /// At one time, and in all.
    float MaxObjectOnScene = 0.f;
    float InstantiateObjectsCount = 0.f;

    void Init() override;

private:
    void OnStep() override;
    void EndTesting() override;

    void TryInstantiate();
    void CatchInstantiate() { Result -= 10.f; }

    float timer = 0.f;
    std::deque<engine::Ref<engine::Object>> ObjectsInScene;
    float Counter = 0.f;  // objects a step
    int count = 0;
};

}  // namespace KavoGame::GlobalComponent
