/*
 * Names the save record's fields for JSON, brings loaded values into range, and keeps the earned
 * and spent tallies in step with the coins.
 */
#include "game/mission/save/database.h"

#include <limits>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/storage/range.h"
#include "game/core/json/describe.h"

namespace game {

// These names are the keys in the stored text; under a changed name, an older save's value would
// not be found.
void Database::Describe(json::Record<Database>& record) {
    record.Field("_coin", &Database::_coin)
        .Field("_totalCoin", &Database::_totalCoin)
        .Field("_spendCoin", &Database::_spendCoin)
        .Field("_timePlay", &Database::_timePlay)
        .Field("_timePlayLevel", &Database::_timePlayLevel);
}

bool Database::KeepInRange(std::string_view entry) {
    bool corrected = false;
    for (auto [name, member] : {std::pair{"_coin", &_coin},
                                {"_totalCoin", &_totalCoin},
                                {"_spendCoin", &_spendCoin},
                                {"_timePlay", &_timePlay},
                                {"_timePlayLevel", &_timePlayLevel}}) {
        // A stored -5 becomes 0. The loop goes on after a correction, so one call mends all the
        // fields.
        const std::optional<int> usable = engine::store::Correction(fmt::format("{} {}", entry, name), *member,
                                                                    {0, std::numeric_limits<int>::max()}, 0);
        if (usable) *member = *usable;
        corrected |= usable.has_value();
    }
    return corrected;
}

void Database::SetCoin(int value) {
    // As a double, because the difference of two ints can overflow an int.
    const double change = static_cast<double>(value) - _coin;
    // Going from 100 to 70 adds 30 to `_spendCoin`; an unchanged value adds 0.
    int& tally = change > 0.0 ? _totalCoin : _spendCoin;
    tally = engine::RoundToInt(tally + std::abs(change));  // it stops at the largest int
    _coin = value;
}

}  // namespace game
