/*
 * Runs coroutines and delayed calls on behalf of components. A started routine runs at once up to
 * its first wait; Suspend then records in the current task when to go on, and ResumeRoutines
 * resumes the tasks that are due in the given phase. A stopped task loses its owner but stays in
 * the list until a ResumeRoutines pass ends, so indices hold while routines start and stop one
 * another. MakeDueCalls does the like for plain functions, by game time.
 */
#include "engine/scene/internal/scheduler.h"

#include <algorithm>
#include <memory_resource>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/internal/clock.h"

namespace engine {
namespace {

/// Routines come and go all through play; from a pool they cost no allocation once it is warm.
std::pmr::memory_resource& RoutineMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // a pool would hide misuse from the sanitizer
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    RoutineMemory().deallocate(frame, size);
}

void RunningRoutine::Stop() const {
    if (task) detail::Scheduler::Get().Stop(static_cast<detail::Task&>(*task));
}

namespace detail {

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Scheduler::Get().Suspend(waiting, *this);
}

void* Task::operator new(std::size_t size) {
    return RoutineMemory().allocate(size);
}

void Task::operator delete(void* task, std::size_t size) {
    RoutineMemory().deallocate(task, size);
}

bool Task::RunSlice() {
    // Taken now, because a routine that stops itself clears the owner before its slice ends.
    const Component& culprit = *owner;
    executing = true;
    waiting.resume();
    executing = false;
    if (!routine.handle.done()) return true;
    Guarded(culprit, [&] { routine.await_resume(); });
    return false;
}

Scheduler& Scheduler::Get() {
    static PerRun<Scheduler> scheduler;
    return *scheduler;
}

RunningRoutine Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Self().IsActive() || owner.retired) {
        log::Error("{}: a routine cannot start on an inactive object", owner.Self().Path());
        return {};
    }
    Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    ++owner.routineCount;
    // Made before the first slice, so that it comes back empty if the routine ends within it.
    const RunningRoutine running{task};
    Resume(task);
    return running;
}

// A routine stopped in the middle of its own slice cannot be destroyed yet. The first call clears
// the owner, and Resume calls again once the slice is over; the count falls just once, and the
// locals go with the second call.
void Scheduler::Stop(Task& task) {
    if (task.owner) --task.owner->routineCount;
    task.owner = nullptr;
    task.ExpireRefs();
    if (!task.executing) task.Discard();
}

void Scheduler::StopAll(Component& owner) {
    for (std::size_t i = 0; i < tasks.size() && owner.routineCount > 0; ++i) {
        if (tasks[i]->owner == &owner) Stop(*tasks[i]);
    }
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, const Wait& wait) {
    const Clock& clock = Clock::Get();
    current->waiting = waiting;
    current->wait = wait;
    current->waitFrame = clock.frame;
    current->due = (wait.until == Wait::Until::RealTime ? clock.realTime : clock.Now()) + wait.seconds;
    if (wait.task) static_cast<Task&>(*wait.task).awaited = true;
}

void Scheduler::ResumeRoutines(Phase phase) {
    // The count is fixed first: a routine started during this pass is not looked at until the next
    // one.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->owner && IsDue(*tasks[i], phase)) Resume(*tasks[i]);
    }
    std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

bool Scheduler::IsDue(const Task& task, Phase phase) {
    const Clock& clock = Clock::Get();
    // A routine that waits zero seconds in frame 10 thus goes on in frame 11, not in frame 10
    // again.
    const bool isLaterFrame = phase == Phase::Frame && clock.frame > task.waitFrame;
    switch (task.wait.until) {
        case Wait::Until::NextFrame: return isLaterFrame;
        case Wait::Until::NextStep: return phase == Phase::Step;
        case Wait::Until::EndOfFrame: return phase == Phase::EndOfFrame;
        case Wait::Until::GameTime: return isLaterFrame && clock.HasReached(task.due);
        case Wait::Until::RealTime: return isLaterFrame && clock.realTime + Clock::kTolerance >= task.due;
        // A routine that ends by itself wakes its waiters through Resume. One stopped from outside
        // does not, and its waiters go on here, in the next frame phase.
        case Wait::Until::TaskEnds: return phase == Phase::Frame && !task.wait.task;
    }
    return false;
}

void Scheduler::Resume(Task& task) {
    const Ref<Referable> identity = task;
    Task* const outer = std::exchange(current, &task);
    const bool isWaiting = task.RunSlice();
    current = outer;
    if (isWaiting && task.owner) return;
    Stop(task);
    if (task.awaited) ResumeWhoeverAwaits(identity);
}

void Scheduler::ResumeWhoeverAwaits(Ref<Referable> ended) {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        // A task keeps its last wait while it executes, so one that is on the stack could match a
        // wait it has already left.
        if (task.owner && !task.executing && task.wait.task == ended) Resume(task);
    }
}

void Scheduler::MakeDueCalls() {
    const Clock& clock = Clock::Get();
    dueCalls.clear();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (clock.HasReached(calls[i].due)) dueCalls.emplace_back(calls[i].due, i);
    }
    std::sort(dueCalls.begin(), dueCalls.end());

    for (const auto& [due, i] : dueCalls) {
        const Ref<Component> owner = calls[i].owner;
        if (!owner) continue;
        if (!calls[i].repeats) calls[i].owner = nullptr;
        const double next = due + calls[i].period;
        // With due 1.0 and period 0.5 the next time is 1.5, which keeps the beat. If the clock is
        // already at 1.7, it becomes 2.2 instead, so missed calls are not made up.
        calls[i].due = clock.HasReached(next) ? clock.gameTime + calls[i].period : next;

        auto function = std::move(calls[i].function);  // out of the list, which the call may make grow
        Guarded(*owner, function);
        calls[i].function = std::move(function);
    }
    std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace detail
}  // namespace engine
