#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "game/core/json/value.h"

namespace game {

/// The mission mode's save record: the player's coins and play times.
class Database final : public engine::Referable {
public:
    static void Describe(json::Record<Database>& record);

    int Coin() const { return _coin; }
    /// Also counts a rise as earned, and a fall as spent.
    void SetCoin(int value);
    int TotalCoin() const { return _totalCoin; }
    void SetTotalCoin(int value) { _totalCoin = value; }
    int SpendCoin() const { return _spendCoin; }
    void SetSpendCoin(int value) { _spendCoin = value; }

    /// Whole seconds of game time: in all, and in the scene "GamePlay".
    int TimePlay() const { return _timePlay; }
    void SetTimePlay(int seconds) { _timePlay = seconds; }
    int TimePlayLevel() const { return _timePlayLevel; }
    void SetTimePlayLevel(int seconds) { _timePlayLevel = seconds; }

    /// Brings a member that is below 0, as no count of coins or seconds can be, to 0, and names it in a warning
    /// after `entry`. True if there was one; the record is then to be saved again.
    bool KeepInRange(std::string_view entry);

private:
    int _coin = 0;
    int _totalCoin = 0;
    int _spendCoin = 0;
    int _timePlay = 0;
    int _timePlayLevel = 0;
};

}  // namespace game
