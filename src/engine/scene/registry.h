#pragma once

#include <span>
#include <vector>

namespace engine {

/// The running components of one kind, for the subsystem that updates or draws them. Adding and removing take constant
/// time; the order is arbitrary, but the same in every run. `T` holds its place in an `int registryIndex`.
template <class T>
class Registry {
public:
    void Add(T& item) {
        item.registryIndex = static_cast<int>(items.size());
        items.push_back(&item);
    }

    void Remove(T& item) {
        T* last = items.back();
        items[static_cast<std::size_t>(item.registryIndex)] = last;
        last->registryIndex = item.registryIndex;
        items.pop_back();
    }

    /// Copy it before calling game code, which may switch components on and off.
    std::span<T* const> Items() const { return items; }

private:
    std::vector<T*> items;
};

}  // namespace engine
