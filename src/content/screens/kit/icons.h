/*
 * Names the code points of the icon font, so that screens can write `icons::kJump` and hand it to
 * Glyph, Button or PadButton. All values lie in Unicode's private use area, U+E000 to U+F8FF, so
 * they mean something only in that font, and a wrong one still compiles. No two names share a
 * value.
 */
#pragma once

#include "engine/ui/artwork.h"

/// The glyphs of the Material icon font that the game uses, named for what they mean here.
namespace content::icons {

using engine::ui::Icon;

// Moving between screens
inline constexpr Icon kBack{0xE5C4};
inline constexpr Icon kNext{0xE5C8};
inline constexpr Icon kLeft{0xE5CB};
inline constexpr Icon kRight{0xE5CC};
// Marks the eagle's Climb pad, and `kDown` its Sink pad.
inline constexpr Icon kUp{0xE5CE};
inline constexpr Icon kDown{0xE5CF};
inline constexpr Icon kClose{0xE5CD};
inline constexpr Icon kCheck{0xE5CA};
inline constexpr Icon kPlay{0xE037};
inline constexpr Icon kPause{0xE034};
inline constexpr Icon kReplay{0xE042};
inline constexpr Icon kSkip{0xE044};
inline constexpr Icon kHome{0xE88A};
inline constexpr Icon kMenu{0xE5D2};
inline constexpr Icon kQuit{0xE8AC};
// Stands on the refill buttons of the energy gauges.
inline constexpr Icon kPlus{0xE145};
inline constexpr Icon kMinus{0xE15B};

// Settings and notices
inline constexpr Icon kSettings{0xE8B8};
inline constexpr Icon kSoundOn{0xE050};
inline constexpr Icon kSoundOff{0xE04F};
inline constexpr Icon kMusic{0xE405};
inline constexpr Icon kQuality{0xE429};
inline constexpr Icon kHelp{0xE887};
// What a Toast shows when it is given no icon.
inline constexpr Icon kInfo{0xE88E};
inline constexpr Icon kWarning{0xE002};
inline constexpr Icon kDelete{0xE872};
inline constexpr Icon kTouch{0xE913};

// Progress and rewards
inline constexpr Icon kCoin{0xE263};
inline constexpr Icon kCash{0xEF63};
inline constexpr Icon kGift{0xE8F6};
// Marks the button that accepts an energy offer.
inline constexpr Icon kVideo{0xF06A};
inline constexpr Icon kStar{0xE838};
inline constexpr Icon kTrophy{0xEA23};
inline constexpr Icon kLock{0xE897};
inline constexpr Icon kCalendar{0xE614};
inline constexpr Icon kShop{0xE8CC};
inline constexpr Icon kUpgrade{0xF0FB};
inline constexpr Icon kFlag{0xE153};
inline constexpr Icon kTimer{0xE425};
inline constexpr Icon kQuests{0xE85D};
inline constexpr Icon kPerson{0xE7FD};
inline constexpr Icon kGarage{0xF011};

// The hero
inline constexpr Icon kHealth{0xE87D};
inline constexpr Icon kEnergy{0xEA0B};
inline constexpr Icon kShield{0xE9E0};
// Shared by the sprint gauge and the Sprint pad, so a change shows in both.
inline constexpr Icon kRun{0xE566};
inline constexpr Icon kWalk{0xE536};
inline constexpr Icon kJump{0xEACF};
inline constexpr Icon kCrouch{0xEAD0};
// The Fire pad uses this one; `kFire` belongs to the Fireballs pad.
inline constexpr Icon kAim{0xE1B3};
inline constexpr Icon kPunch{0xEA2C};
inline constexpr Icon kKick{0xEAE9};
inline constexpr Icon kFire{0xEF55};
// Used for the button back to the robot form and for the emblem of the house ads.
inline constexpr Icon kRobot{0xF06C};
inline constexpr Icon kFly{0xE539};
inline constexpr Icon kSwap{0xE8D4};
inline constexpr Icon kRope{0xF1CD};
// Shared by the laser's gauge, its offer and its pad.
inline constexpr Icon kLaser{0xE8F4};
inline constexpr Icon kSlam{0xE258};
inline constexpr Icon kWeb{0xE9F4};

// The city
inline constexpr Icon kCity{0xE7F1};
inline constexpr Icon kMap{0xE55B};
inline constexpr Icon kPlace{0xE55F};
inline constexpr Icon kHeading{0xE55D};
inline constexpr Icon kHandbrake{0xE54F};
inline constexpr Icon kNitro{0xE9E4};
inline constexpr Icon kCar{0xE531};
inline constexpr Icon kMotorbike{0xE9F9};
inline constexpr Icon kBicycle{0xEB29};
inline constexpr Icon kGetOut{0xE9BA};
inline constexpr Icon kMetro{0xE56F};
inline constexpr Icon kPolice{0xEF56};
inline constexpr Icon kHospital{0xE548};
inline constexpr Icon kRadio{0xE03E};
inline constexpr Icon kRepair{0xE869};

}  // namespace content::icons
