#pragma once

#include <string>

/// The fixed names that several parts of the game share.
namespace game::Constants {

// Axes of the virtual input layer.
inline constexpr char HORIZONTAL_ALL[] = "Horizontal_All";
inline constexpr char VERTICAL_ALL[] = "Vertical_All";

// Tags.
inline constexpr char PLAYER[] = "Player";
inline constexpr char HANDLE_TRIGGER[] = "HandleTrigger";

// States of a zombie.
inline constexpr char ZOMBIE_IDLE[] = "Idle";
inline constexpr char ZOMBIE_WALK[] = "Walk";
inline constexpr char ZOMBIE_ATTACK[] = "Attack";
inline constexpr char ZOMBIE_FOLLOW[] = "Follow";
inline constexpr char ZOMBIE_DEAD[] = "Dead";

// Keys of the settings store: the mission save record, and the daily login reward.
inline constexpr char DATABASE[] = "quarvish";
inline constexpr char LOGIN7DAY_COUNT[] = "count_login";
inline constexpr char LOGIN7DAY_LAST_DAY_PLAY[] = "last_day_play";
inline constexpr char LOGIN7DAY_CLAIMED[] = "login_7_claimed";

inline constexpr char NOTI_SUCCESSFULLY[] = "Successfully!";
inline constexpr char EFFECT_BLOOD[] = "effect_blood";

/// The scenes of the city kit. A member's name is the scene's name; its number is not the scene's index.
enum class Scenes { Menu, Game, PerformanceDetecting, BonusGame };

/// Which panel the kit's main menu opens first.
enum class MenuState { None, Levels };

/// Minutes and seconds, such as "01:05". There are no hours: 3725 is "62:05".
std::string GetTimeFromSecond(int time);

}  // namespace game::Constants
