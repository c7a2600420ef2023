#pragma once

#include <span>
#include <vector>

#include "engine/math/scalar.h"

namespace engine::detail {

/// What is playing, over whatever it is still fading in from. A fade can begin in the middle of another without a jump.
template <class Playing>
class FadeStack {
public:
    struct Entry {
        Playing playing;
        float fade;  // seconds
        float age = 0.f;
        /// Its share of the whole; the shares add up to 1.
        float weight = 0.f;
    };

    FadeStack() { entries.reserve(kDeepest); }

    bool IsEmpty() const { return entries.empty(); }
    bool IsFading() const { return entries.size() > 1; }
    /// Oldest first.
    std::span<Entry> Entries() { return entries; }
    std::span<const Entry> Entries() const { return entries; }
    Playing& Newest() { return entries.back().playing; }
    const Playing& Newest() const { return entries.back().playing; }

    void Clear() { entries.clear(); }
    void Push(Playing playing, float fade) {
        if (entries.size() == kDeepest) entries.erase(entries.begin());
        entries.push_back({std::move(playing), fade});
        Advance(0.f);
    }

    /// Moves the fades on, and drops what can no longer be seen.
    void Advance(float seconds) {
        float uncovered = 1.f;
        for (auto entry = entries.end(); entry != entries.begin();) {
            --entry;
            entry->age += seconds;
            if (entry == entries.begin() || entry->age >= entry->fade) {
                entry->weight = uncovered;
                entries.erase(entries.begin(), entry);
                return;
            }
            entry->weight = uncovered * SmoothStep(0.f, 1.f, entry->age / entry->fade);
            uncovered -= entry->weight;
        }
    }

private:
    static constexpr std::size_t kDeepest = 6;
    std::vector<Entry> entries;
};

}  // namespace engine::detail
