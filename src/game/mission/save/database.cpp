#include "game/mission/save/database.h"

#include "engine/math/scalar.h"
#include "game/core/json/describe.h"

namespace game {

void Database::Describe(json::Record<Database>& record) {
    record.Field("_coin", &Database::_coin)
        .Field("_totalCoin", &Database::_totalCoin)
        .Field("_spendCoin", &Database::_spendCoin)
        .Field("_timePlay", &Database::_timePlay)
        .Field("_timePlayLevel", &Database::_timePlayLevel);
}

void Database::SetCoin(int value) {
    const double change = static_cast<double>(value) - _coin;
    int& tally = change > 0.0 ? _totalCoin : _spendCoin;
    tally = engine::RoundToInt(tally + std::abs(change));  // it stops at the largest int
    _coin = value;
}

}  // namespace game
