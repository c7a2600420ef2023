#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine::detail {

/// A routine that has been started. `Ref`s to it empty when it ends.
class Task final : public Referable {
public:
    Task(Component& runBy, Routine started) : owner(&runBy), waiting(started.handle), routine(std::move(started)) {}

    static void* operator new(std::size_t size);
    static void operator delete(void* task, std::size_t size);

private:
    friend class Scheduler;

    /// Runs up to the next wait. False if the routine came to its end instead.
    bool RunSlice();
    /// Destroys the routine's locals.
    void Discard() { const Routine discarded = std::move(routine); }

    Component* owner;  // null once the task has ended
    std::coroutine_handle<> waiting;
    Routine routine;
    Wait wait{Wait::Until::NextFrame};
    double due = 0.0;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool awaited = false;
};

/// Keeps routines and delayed calls until their time comes. Routines resume in the order in which they were started.
class Scheduler {
public:
    enum class Phase { Step, Frame, EndOfFrame };

    static Scheduler& Get();

    Scheduler() { tasks.reserve(kRoutinesOfABusyScene); }

    RunningRoutine Start(Component& owner, Routine routine);
    void Stop(Task& task);
    void StopAll(Component& owner);
    /// Parks the routine that is running now.
    void Suspend(std::coroutine_handle<> waiting, const Wait& wait);
    void ResumeRoutines(Phase phase);

    struct Call {
        Ref<Component> owner;  // empty once cancelled or done
        Symbol name;
        double due = 0.0;
        float period = 0.f;
        bool repeats = false;
        std::function<void()> function;
    };

    std::vector<Call>& Calls() { return calls; }
    void MakeDueCalls();

private:
    /// Room enough that starting a routine in play never grows the list.
    static constexpr std::size_t kRoutinesOfABusyScene = 512;

    static bool IsDue(const Task& task, Phase phase);
    void Resume(Task& task);
    void ResumeWhoeverAwaits(Ref<Referable> ended);

    std::vector<std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
    std::vector<Call> calls;
    std::vector<std::pair<double, std::size_t>> dueCalls;  // time and index
};

}  // namespace engine::detail
