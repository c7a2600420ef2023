#pragma once

#include <functional>

namespace KavoGame::GlobalComponent {

/// Throttles a task that need not run every step. Its owner advances it; it runs the task on the first advance, and
/// then whenever its period has run out.
///
///     SlowUpdateProc sectorCheck{[this] { CheckSector(); }, 10.f};
///     void OnStep() override { sectorCheck.ProceedOnFixedUpdate(); }
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate task, float periodSeconds)
        : slowUpdate(std::move(task)), updateTime(periodSeconds) {}

    /// Advances by the current step or frame, whichever it is called from. Runs the task at most once.
    void ProceedOnFixedUpdate();

    /// Inside the task: the seconds since it last ran, or the period the first time.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    /// The period. Set inside the task, it already decides when the task runs next.
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0.f;  // seconds left until the task is due
};

}  // namespace KavoGame::GlobalComponent
