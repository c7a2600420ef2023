#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/symbol.h"

namespace KavoGame::Character::Config {

template <class T>
struct Named {
    engine::Symbol name;
    T value;
};

/// A handful of values by name, in the order in which they were added. At this size a walk beats any table.
template <class T>
class NamedList : public std::vector<Named<T>> {
public:
    using Entry = Named<T>;
    using std::vector<Entry>::vector;

    /// Null when there is no such entry.
    T* Find(engine::Symbol name) {
        const auto found = std::ranges::find(*this, name, &Entry::name);
        return found == this->end() ? nullptr : &found->value;
    }
    const T* Find(engine::Symbol name) const { return const_cast<NamedList&>(*this).Find(name); }

    /// Adds an entry at the end when there is none.
    T& operator[](engine::Symbol name) {
        T* const found = Find(name);
        return found ? *found : this->emplace_back(name, T{}).value;
    }

    void Remove(engine::Symbol name) {
        std::erase_if(*this, [&](const Entry& entry) { return entry.name == name; });
    }
};

}  // namespace KavoGame::Character::Config
