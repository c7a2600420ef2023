#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/symbol.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;
struct Contact;

namespace detail {
class Scheduler;
class World;
}  // namespace detail

/// When a class's hooks run, relative to those of other classes. Within one rank, the authored order holds.
enum class Order : std::uint8_t {
    Engine,  ///< the engine's own components, so that they work by the time a game component is created
    Early,
    Normal,
    Late,
};

/// The hooks that the engine calls only for components that override them.
enum class Hook : std::uint8_t {
    Step,
    Frame,
    LateFrame,
    DebugGui,
    Start,
    ContactEnter,
    ContactStay,
    ContactExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    RootMotion,
    InverseKinematics,
    Moved,
    Reparented,
    LayerChanged,
    Pause,
    Resume,
    Quit,
};

/// What a message or an animation event can carry.
using MessageArgument = std::variant<std::monostate, int, float, std::string>;

namespace detail {

constexpr std::uint32_t Bit(Hook hook) {
    return 1u << static_cast<int>(hook);
}

/// What the engine knows of a class of components.
struct ComponentClass {
    std::size_t index;
    std::uint32_t hooks;
    Order order;
};

std::size_t NextComponentClassIndex();

}  // namespace detail

/// A piece of behaviour or data on an object; `Object::Add` makes one. Override the hooks that you need, privately.
///
/// An exception that leaves a hook, a routine or a delayed call is logged with the object's path and ends only that
/// call.
class Component : public Referable {
public:
    /// Redeclare this, publicly, in a class that must run before or after the rest.
    static constexpr Order kOrder = Order::Normal;

    /// The object that this is on. Not available in the constructor.
    Object& Self() const { return *object; }

    /// The component's own switch. Off, it gets no start, step, frame or root-motion hooks, but its routines and
    /// delayed calls go on, and it still gets contacts, triggers and messages.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: true from just before `OnEnable` until just before `OnDisable`.
    bool IsRunning() const { return running; }

    /// Runs `routine` up to its first wait now, and the rest later. It ends when the object is deactivated; on an
    /// inactive object it is refused with an error.
    RunningRoutine Run(Routine routine);
    void StopRoutines();

    /// Calls `function` after `seconds` of game time, even if the object is inactive by then. The call goes with the
    /// component, so it may capture `this`. Several calls can share a name.
    void CallAfter(Symbol name, float seconds, std::function<void()> function);
    /// The same, and again every `period`, at most once a frame.
    void CallEvery(Symbol name, float firstAfter, float period, std::function<void()> function);
    bool IsCallPending(Symbol name) const;
    void CancelCall(Symbol name);

    /// This component as a base class or interface, or null. After the first time for a class, it costs one look-up.
    template <class T>
    T* As();

protected:
    Component() = default;

    /// Handles the messages and animation events named `name` that are sent to the object. `method` takes nothing, or
    /// an int, a float or a `const std::string&`. Call it in the constructor.
    template <class Class, class... Parameter>
    void Listen(Symbol name, void (Class::*method)(Parameter...));

    /// Once, when the object is first active, whether or not the component is enabled. On a scene load, every object
    /// and authored reference exists by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame hook, and after the create hooks of everything that was loaded with it.
    virtual void OnStart() {}
    /// Each fixed step, before the simulation.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After all frame hooks and animation.
    virtual void OnLateFrame() {}
    virtual void OnDebugGui() {}
    /// `IsEnabled()` is still true when the cause is the object: deactivated or destroyed.
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Takes over from the object's animator the job of moving the object.
    virtual void OnRootMotion() {}
    virtual void OnInverseKinematics(int /*layer*/) {}

    /// The object's world pose is about to differ from what was last read of it. Comes once until the pose is read
    /// again, in the middle of the write: only take a note.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    /// The application lost or regained the player's attention. A quit always follows a pause.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class detail::Scheduler;
    friend class detail::World;
    friend struct HookCalls;

    struct MessageHandler {
        Symbol name;
        std::function<void(const MessageArgument&)> call;
    };

    template <class T>
    static const detail::ComponentClass& ClassOf();
    bool Has(Hook hook) const { return (componentClass->hooks & detail::Bit(hook)) != 0; }

    Object* object = nullptr;
    const detail::ComponentClass* componentClass = nullptr;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool doomed = false;             // its destruction has been asked for
    bool retired = false;            // its destruction has begun
    std::uint8_t listedFor = 0;      // bits of the hooks whose lists hold it
    std::uint16_t routineCount = 0;  // spares most deactivations a search
    std::uint64_t rank = 0;          // its place in those lists
    std::vector<MessageHandler> messageHandlers;
};

/// Removes the component from its object at the end of the frame. An empty `Ref` is ignored.
void Destroy(Ref<Component> component);

template <class T>
T* Component::As() {
    if constexpr (std::is_same_v<T, Component>) return this;  // as when visiting every component
    constexpr std::int32_t kUnknown = INT32_MIN;
    constexpr std::int32_t kUnrelated = INT32_MAX;
    static constinit std::vector<std::int32_t> offsets;  // from a component to its T, by class

    // Twice what it needs, so that the classes that are first made later, in play, mostly fit without another.
    if (componentClass->index >= offsets.size()) [[unlikely]]
        offsets.resize(2 * (componentClass->index + 1), kUnknown);
    std::int32_t& offset = offsets[componentClass->index];
    char* const address = reinterpret_cast<char*>(this);
    if (offset == kUnknown) [[unlikely]] {
        T* const cast = dynamic_cast<T*>(this);
        offset = cast ? static_cast<std::int32_t>(reinterpret_cast<char*>(cast) - address) : kUnrelated;
    }
    return offset == kUnrelated ? nullptr : reinterpret_cast<T*>(address + offset);
}

template <class Class, class... Parameter>
void Component::Listen(Symbol name, void (Class::*method)(Parameter...)) {
    static_assert(sizeof...(Parameter) <= 1);
    messageHandlers.push_back({name, [this, method]([[maybe_unused]] const MessageArgument& argument) {
                                   (static_cast<Class*>(this)->*method)(
                                       std::get<std::remove_cvref_t<Parameter>>(argument)...);
                               }});
}

template <class T>
const detail::ComponentClass& Component::ClassOf() {
    // A hook that T does not override is still Component's own member. One that it overrides either cannot be named
    // from here or belongs to another class; both make the requirement fail.
    using Plain = void (Component::*)();
    using WithContact = void (Component::*)(const Contact&);
    using WithCollider = void (Component::*)(Collider&);
    using WithLayer = void (Component::*)(int);
    constexpr auto unless = [](bool inherited, Hook hook) { return inherited ? 0u : detail::Bit(hook); };
    // clang-format off
    constexpr std::uint32_t kHooks =
        unless(requires { Plain{&T::OnStep}; }, Hook::Step) |
        unless(requires { Plain{&T::OnFrame}; }, Hook::Frame) |
        unless(requires { Plain{&T::OnLateFrame}; }, Hook::LateFrame) |
        unless(requires { Plain{&T::OnDebugGui}; }, Hook::DebugGui) |
        unless(requires { Plain{&T::OnStart}; }, Hook::Start) |
        unless(requires { WithContact{&T::OnContactEnter}; }, Hook::ContactEnter) |
        unless(requires { WithContact{&T::OnContactStay}; }, Hook::ContactStay) |
        unless(requires { WithContact{&T::OnContactExit}; }, Hook::ContactExit) |
        unless(requires { WithCollider{&T::OnTriggerEnter}; }, Hook::TriggerEnter) |
        unless(requires { WithCollider{&T::OnTriggerStay}; }, Hook::TriggerStay) |
        unless(requires { WithCollider{&T::OnTriggerExit}; }, Hook::TriggerExit) |
        unless(requires { Plain{&T::OnRootMotion}; }, Hook::RootMotion) |
        unless(requires { WithLayer{&T::OnInverseKinematics}; }, Hook::InverseKinematics) |
        unless(requires { Plain{&T::OnMoved}; }, Hook::Moved) |
        unless(requires { Plain{&T::OnReparented}; }, Hook::Reparented) |
        unless(requires { Plain{&T::OnLayerChanged}; }, Hook::LayerChanged) |
        unless(requires { Plain{&T::OnPause}; }, Hook::Pause) |
        unless(requires { Plain{&T::OnResume}; }, Hook::Resume) |
        unless(requires { Plain{&T::OnQuit}; }, Hook::Quit);
    // clang-format on
    static const detail::ComponentClass kClass{detail::NextComponentClassIndex(), kHooks, T::kOrder};
    return kClass;
}

}  // namespace engine
