#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <utility>

namespace game {

/// A table that keeps its entries in the order in which they were added. Adding one never moves the others.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    /// Adds an entry at the end when there is none for `key`.
    Value& operator[](const Key& key) {
        const auto [place, isNew] = indexes.try_emplace(key, entries.size());
        return (isNew ? entries.emplace_back(key, Value{}) : entries[place->second]).second;
    }

    /// Null when there is no such entry.
    const Value* Find(const Key& key) const {
        const auto found = indexes.find(key);
        return found == indexes.end() ? nullptr : &entries[found->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return indexes.contains(key); }

    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const Dictionary& other) const { return entries == other.entries; }

private:
    std::deque<Entry> entries;
    std::map<Key, std::size_t> indexes;
};

}  // namespace game
