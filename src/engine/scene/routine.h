#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Routine;

namespace detail {

class Task;

struct Wait {
    enum class Until : std::uint8_t { NextFrame, NextStep, EndOfFrame, GameTime, RealTime, TaskEnds };

    bool await_ready() const noexcept { return until == Until::TaskEnds && !task; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

    Until until;
    float seconds = 0.f;
    Ref<Referable> task;
};

}  // namespace detail

/// Resumes after the frame hooks of the next frame, also in a pause.
inline detail::Wait NextFrame() {
    return {detail::Wait::Until::NextFrame};
}
/// Resumes at the end of the next fixed step, after its contacts.
inline detail::Wait NextStep() {
    return {detail::Wait::Until::NextStep};
}
/// Resumes once this frame has been drawn.
inline detail::Wait EndOfFrame() {
    return {detail::Wait::Until::EndOfFrame};
}
/// Resumes in the first later frame in which this much game time has passed.
inline detail::Wait Seconds(float seconds) {
    return {detail::Wait::Until::GameTime, seconds};
}
/// The same in real time, which runs on in a pause.
inline detail::Wait RealSeconds(float seconds) {
    return {detail::Wait::Until::RealTime, seconds};
}

/// A routine that `Component::Run` has started. It can be stopped, and another routine can `co_await` its end.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(Ref<Referable> runningTask) : task(runningTask) {}

    bool IsRunning() const { return static_cast<bool>(task); }
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;
    detail::Wait operator co_await() const { return {detail::Wait::Until::TaskEnds, 0.f, task}; }

private:
    Ref<Referable> task;
};

/// The return type of a function that waits across frames with `co_await`. It does nothing until it is handed to
/// `Component::Run`, or until another routine awaits it, which runs it as a part of that one.
///
/// A routine outlives the call that made it: take parameters by value, hold objects by `Ref`, and never make a routine
/// of a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
            void await_resume() const noexcept {}
        };

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) const noexcept {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class detail::Task;
    explicit Routine(Handle created) : handle(created) {}

    Handle handle;
};

}  // namespace engine
