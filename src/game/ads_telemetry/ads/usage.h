#pragma once

/// How long the game has been installed, and how much it has been used. The counts are kept in the settings store.
namespace game::usage {

/// 1 on the first start.
int Session();
/// On how many UTC dates after the first the game was started; 0 on the first.
int Day();

/// Counts a start. Any date but that of the last start, even an earlier one, begins a new day.
void CountStart();
/// Counts a rewarded video, and answers how many there have been on this day.
int CountReward();

}  // namespace game::usage
