#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Referable;

namespace detail {

struct Handle {
    std::uint32_t index = 0;  // slot 0 is never used
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

struct Slot {
    Referable* target = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
};

extern constinit Slot* slots;

inline Referable* Resolve(Handle handle) {
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// The base of whatever a `Ref` can point at: objects, components, and any plain class that wants it. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Empties every `Ref` to this now, ahead of the destructor.
    void ExpireRefs();

private:
    template <class>
    friend class Ref;
    detail::Handle handle;
};

/// A reference that does not own, reads as empty once its target is destroyed, and throws when an empty one is used.
/// `T` may be an interface of the target, and may be declared forward wherever the `Ref` is only stored or tested.
///
/// Two `Ref`s are equal when they were made from the same target, even after it has gone, so they are safe as keys.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (const auto* referable = dynamic_cast<const Referable*>(target)) handle = referable->handle;
    }
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(Ref<Derived> other) : handle(other.handle) {}

    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Pointer();
        if (!target) [[unlikely]]
            detail::ThrowEmptyRef(typeid(T*));
        return *target;
    }

    /// The target or null. Do not keep the pointer beyond the current frame.
    T* Pointer() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(detail::Resolve(handle));
        } else {
            return dynamic_cast<T*>(detail::Resolve(handle));
        }
    }

    /// The same target as another type; empty if it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(detail::Resolve(handle));
    }

    /// Unique among all targets that there have been in this process.
    std::uint64_t Id() const { return std::uint64_t{handle.generation} << 32 | handle.index; }

    friend bool operator==(Ref a, Ref b) { return a.handle == b.handle; }
    friend bool operator==(Ref a, std::nullptr_t) { return !a; }

private:
    template <class>
    friend class Ref;
    detail::Handle handle;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(engine::Ref<T> ref) const noexcept { return ref.Id(); }
};
