#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Logs the exception that is being handled, with the path of the object or the component that it came from.
void ReportException(const Object& object) noexcept;
void ReportException(const Component& component) noexcept;

/// Calls game code on behalf of an object or a component. An exception is logged and goes no further.
template <class Culprit, class Function>
void Guarded(const Culprit& culprit, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportException(culprit);
    }
}

/// How the engine's subsystems call the hooks of an object's components. Each call is guarded, and none reaches an
/// object that is inactive. `Object::HasHook` tells whether there is anyone to hear it.
struct HookCalls {
    /// `hook` is one of the three contact hooks.
    static void Contact(Object& object, Hook hook, const engine::Contact& contact);
    /// `hook` is one of the three trigger hooks.
    static void Trigger(Object& object, Hook hook, Collider& other);
    /// These two reach enabled components only.
    static void RootMotion(Object& object);
    static void InverseKinematics(Object& object, int layer);
    /// `hook` is pause, resume or quit; it goes to every active object.
    static void Application(Hook hook);

private:
    template <class Call>
    static void ForEachWith(Object& object, Hook hook, Call call);
};

}  // namespace engine
