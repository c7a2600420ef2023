#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/base/symbol.h"

namespace engine {

namespace detail {
void AtRunEnd(std::function<void()> reset);
/// Resets every `PerRun` in use, the one that was made last first.
void EndRun();
}  // namespace detail

/// A static variable that lives for one run of the application: it is made on first use, and goes after the last scene
/// has ended. A test can therefore restart the game inside one process. Every mutable static must be one of these, or a
/// `Ref`, which empties itself.
///
///     static inline engine::PerRun<int> CurrentLevel{[] { return 1; }};
///     *CurrentLevel += 1;
template <class T>
class PerRun {
public:
    constexpr PerRun() : make([] { return T{}; }) {}
    constexpr explicit PerRun(T (*factory)()) : make(factory) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!value) [[unlikely]]
            Make();
        return *value;
    }
    T* operator->() { return &**this; }
    /// The value if something has used it in this run, without making it.
    T* IfMade() const { return value; }

private:
    void Make() {
        value = new T(make());
        detail::AtRunEnd([this] {
            delete value;
            value = nullptr;
        });
    }

    T (*make)();
    T* value = nullptr;  // owned; a plain pointer keeps the variable free of start-up and exit code
};

/// Something that many objects share and that goes with its last user: a mesh, a material, a clip.
template <class T>
using Asset = std::shared_ptr<T>;

/// What `make` returned the first time that this call site asked for `key` in this run. `make` must be a lambda, whose
/// type tells the call sites apart.
///
///     Asset<Mesh> Hydrant() { return Cached([] { return BuildHydrant(); }); }
template <class Make>
const auto& Cached(Symbol key, Make make) {
    static_assert(std::is_class_v<Make>);
    static PerRun<std::unordered_map<Symbol, decltype(make())>> made;
    const auto found = made->find(key);
    return found != made->end() ? found->second : made->emplace(key, make()).first->second;
}

template <class Make>
const auto& Cached(Make make) {
    return Cached(Symbol{}, std::move(make));
}

}  // namespace engine
