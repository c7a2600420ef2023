#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/base/ref.h"

namespace game {

/// A small set of things that it does not own, in the order in which they were added. Destroyed ones drop out.
template <class T>
class RefSet {
public:
    void Add(engine::Ref<T> member) {
        if (Contains(member)) return;
        std::erase_if(members, [](engine::Ref<T> each) { return !each; });
        members.push_back(member);
    }
    void Remove(engine::Ref<T> member) { std::erase(members, member); }
    bool Contains(engine::Ref<T> member) const { return std::ranges::find(members, member) != members.end(); }

    /// A range of `T&`. The set must not change while it is walked.
    auto Existing() const {
        return members | std::views::filter([](engine::Ref<T> each) { return static_cast<bool>(each); }) |
               std::views::transform([](engine::Ref<T> each) -> T& { return *each; });
    }

private:
    std::vector<engine::Ref<T>> members;
};

}  // namespace game
