/*
 * Holds a set of keys as one bit per key, indexed by the key's enum value, so that lookups and
 * intersections need no search or allocation.
 */
#pragma once

#include <algorithm>
#include <bitset>
#include <span>

#include "engine/input/key.h"

namespace engine::detail {

class KeySet {
public:
    bool Has(Key key) const { return bits[static_cast<std::size_t>(key)]; }
    bool HasAny(std::span<const Key> keys) const {
        return std::ranges::any_of(keys, [this](Key key) { return Has(key); });
    }
    void Set(Key key, bool isIn = true) { bits[static_cast<std::size_t>(key)] = isIn; }
    void KeepOnly(const KeySet& other) { bits &= other.bits; }

private:
    std::bitset<kKeyCount> bits;
};

}  // namespace engine::detail
