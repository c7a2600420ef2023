#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Something to call later on behalf of an owner. Once the owner is destroyed it reads as empty and calling it does
/// nothing, so a lambda may capture its owner's `this`.
///
///     Delegate<float> onHit{*this, &Barrel::Dent};
///     Delegate<> onDone{*this, [this] { Hide(); }};
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A method of `target`. Allocates nothing, and equals any other delegate of the same target and method.
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Target& target, Method method)
        : owner(target), owned(true) {
        static_assert(sizeof method == sizeof methodBytes);
        std::memcpy(methodBytes.data(), &method, sizeof method);
        callMethod = [](Referable& self, const MethodBytes& bytes, Args... args) {
            Method stored;
            std::memcpy(&stored, bytes.data(), sizeof stored);
            (static_cast<Target&>(self).*stored)(std::forward<Args>(args)...);
        };
    }

    /// A function that is called only while `lifetime` exists. It equals no other delegate.
    template <std::invocable<Args...> Function>
    Delegate(Referable& lifetime, Function callable) : owner(lifetime), owned(true), function(std::move(callable)) {}

    /// A function without an owner, which must capture nothing but values and `Ref`s.
    template <class Function>
    requires(!std::is_same_v<Function, Delegate> && std::is_invocable_v<Function, Args...>) Delegate(Function callable)
        : function(std::move(callable)) {}

    explicit operator bool() const { return owned ? static_cast<bool>(owner) : static_cast<bool>(function); }

    void operator()(Args... args) const {
        if (!*this) return;
        if (callMethod) {
            callMethod(*owner, methodBytes, std::forward<Args>(args)...);
        } else {
            function(std::forward<Args>(args)...);
        }
    }

    Ref<Referable> Owner() const { return owner; }
    bool operator==(const Delegate& other) const {
        return callMethod && other.callMethod && owner == other.owner && methodBytes == other.methodBytes;
    }

private:
    using MethodBytes = std::array<std::byte, sizeof(void (Referable::*)())>;

    Ref<Referable> owner;
    bool owned = false;
    MethodBytes methodBytes{};
    void (*callMethod)(Referable&, const MethodBytes&, Args...) = nullptr;
    std::function<void(Args...)> function;
};

/// A list of delegates, called in the order in which they were added. A listener may add and remove listeners: one that
/// is added hears the next call, one that is removed is not called again. An exception ends the call and passes on.
template <class... Args>
class Event {
public:
    using Listener = Delegate<Args...>;

    void Add(Listener listener) {
        DropEmpty();
        listeners.push_back(std::move(listener));
    }
    void Add(auto& owner, auto methodOrFunction) { Add(Listener{owner, std::move(methodOrFunction)}); }

    /// Removes the latest listener with this target and method.
    void Remove(auto& target, auto method) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), Listener{target, method});
        if (found != listeners.rend()) *found = nullptr;
    }
    void RemoveAllOf(Referable& owner) {
        for (Listener& listener : listeners) {
            if (listener.Owner() == owner) listener = nullptr;
        }
    }
    void Clear() { std::fill(listeners.begin(), listeners.end(), nullptr); }

    void operator()(Args... args) {
        const Calling calling{depth};
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            const Listener listener = listeners[i];  // a copy, because the call may change the list
            listener(args...);
        }
    }

private:
    struct Calling {
        explicit Calling(int& counter) : depth(++counter) {}
        ~Calling() { --depth; }
        int& depth;
    };

    void DropEmpty() {
        if (depth == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> listeners;
    int depth = 0;
};

}  // namespace engine
