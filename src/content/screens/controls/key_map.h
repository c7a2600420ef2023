/*
 * Defines as compile-time constants which keys belong to each action, so that pads, sticks and
 * lists share one source. A pad's cap takes an action's first key and its word, while bindings
 * take the keys that Bound returns. One key may serve several actions, such as R for the kick, the
 * radio and the missiles. On the on-foot panel no key is used twice, which a new action there has
 * to respect.
 */
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/input/bindings.h"

/// What the keyboard and the mouse do. The key caps on the screen come from here, and so does the README's table.
namespace content::keys {

using engine::Key;

// Filled by position: `what`, `keys`, `word`. Bound stops at the first `Key::None`, so set keys
// come first: {W, Up} gives two keys and {Space} gives one. The texts are views, so they need
// storage that lives on, as literals do.
struct Action {
    /// The keys that are set.
    engine::Keys Bound() const;

    std::string_view what;
    /// The first is the one on the cap.
    std::array<Key, 2> keys{};
    /// What stands over its pad, if it has one.
    std::string_view word = {};
};

// On foot, and steering
inline constexpr Action kForward{"Forward, accelerate", {Key::W, Key::Up}, "Drive"};
// The negative end of the "Vertical" axis, whose positive end is kForward.
inline constexpr Action kBackward{"Back, brake", {Key::S, Key::Down}, "Brake"};
// Left and right have no word, because a stick takes their keys and shows no caps.
inline constexpr Action kLeft{"Left", {Key::A, Key::Left}};
inline constexpr Action kRight{"Right", {Key::D, Key::Right}};
inline constexpr Action kFire{"Fire, strike", {Key::MouseLeft}, "Fire"};
// With touch, no pad on foot is bound to this: one button with the keys of kFire both aims and
// fires.
inline constexpr Action kAim{"Aim", {Key::MouseRight}, "Aim"};
inline constexpr Action kJump{"Jump", {Key::Space}, "Jump"};
inline constexpr Action kSprint{"Sprint", {Key::LeftShift}, "Sprint"};
inline constexpr Action kCrouch{"Crouch", {Key::C}, "Crouch"};
inline constexpr Action kWalk{"Walk", {Key::CapsLock}, "Walk"};
inline constexpr Action kRope{"Shoot the rope", {Key::Q}, "Rope"};
inline constexpr Action kSuperKick{"Super kick", {Key::V}, "Kick"};
inline constexpr Action kPreviousWeapon{"Previous weapon (or the wheel)", {Key::Z}, "Prev"};
inline constexpr Action kNextWeapon{"Next weapon (or the wheel)", {Key::X}, "Next"};
inline constexpr Action kShop{"Browse weapons, at the shop", {Key::B}};
inline constexpr Action kUpgrades{"Upgrades", {Key::U}};
inline constexpr Action kCityMap{"The city's map", {Key::M}};
inline constexpr Action kQuests{"The city's quests", {Key::Tab}};
inline constexpr Action kMetro{"Go down to the metro", {Key::Enter}};
inline constexpr Action kNextHint{"Skip a hint", {Key::N}};
inline constexpr Action kNoHints{"No more hints", {Key::H}};
inline constexpr Action kScreenshot{"Save a screenshot of the city", {Key::F12}};

// The hero
inline constexpr Action kPunch{"Punch", {Key::E}, "Punch"};
inline constexpr Action kKick{"Kick", {Key::R}, "Kick"};
inline constexpr Action kThrowWeb{"Throw a web", {Key::G}, "Web"};
inline constexpr Action kLaser{"Eye laser", {Key::MouseRight}, "Laser"};
inline constexpr Action kSlam{"Ground slam", {Key::Z}, "Slam"};
inline constexpr Action kFireballs{"Fireballs", {Key::X}, "Fireball"};
inline constexpr Action kToEagle{"Turn into the eagle", {Key::Digit1}, "Eagle"};
inline constexpr Action kToCar{"Turn into the car", {Key::Digit2}, "Car"};
// Holds the keys of both changes above, so that the key which made the eagle or the car also
// brings back the robot.
inline constexpr Action kToRobot{"Turn back into the robot", {Key::Digit1, Key::Digit2}, "Robot"};
inline constexpr Action kClimb{"Climb, as the eagle", {Key::Space}, "Climb"};
inline constexpr Action kSink{"Sink, as the eagle", {Key::C}, "Sink"};
inline constexpr Action kRefillLaser{"Refill the laser's energy", {Key::Digit3}};
inline constexpr Action kRefillSprint{"Refill the sprint's energy", {Key::Digit4}};

// Vehicles
inline constexpr Action kVehicle{"Get in or out", {Key::F}, "In / out"};
inline constexpr Action kHandbrake{"Handbrake", {Key::Space}, "Drift"};
inline constexpr Action kNitro{"Nitro", {Key::LeftShift}, "Nitro"};
// The two keys are opposites here, not alternatives: the first shifts up, the second down. Binding
// all that Bound returns to one button would join them.
inline constexpr Action kGears{"Gear up, gear down, in a car with manual gears", {Key::PageUp, Key::PageDown}};
inline constexpr Action kMoreLift{"More lift, in the helicopter", {Key::E, Key::LeftShift}, "Up"};
inline constexpr Action kLessLift{"Less lift, in the helicopter", {Key::Q, Key::C}, "Down"};
// R is also the radio's key, so a panel with both would need another key for one of them.
inline constexpr Action kRefillMissiles{"Refill the tank's or the helicopter's missiles", {Key::R}, "Refill"};
inline constexpr Action kRadio{"Radio", {Key::R}, "Radio"};
// The negative end of the "Lean" axis, with kLeanForward as the positive one.
inline constexpr Action kLeanBack{"Lean back on two wheels", {Key::Q}};
inline constexpr Action kLeanForward{"Lean forward on two wheels", {Key::E}};

// The screens of a mission
inline constexpr Action kPause{"Pause, resume", {Key::Escape, Key::P}};
inline constexpr Action kConfirm{"The highlighted button", {Key::Enter}};
inline constexpr Action kObjectives{"Show the objectives", {Key::Tab}};
inline constexpr Action kZoomIn{"Zoom the map in", {Key::E}};
inline constexpr Action kZoomOut{"Zoom the map out", {Key::Q}};

// Kept by hand: a new action must be added here too, and nothing in this header tells when one is
// missing. It holds copies of the 50 actions in an order of its own.
inline constexpr std::array kAll{
    kForward,  kBackward,       kLeft,         kRight,     kFire,           kAim,        kJump,    kSprint,
    kCrouch,   kWalk,           kRope,         kSuperKick, kPreviousWeapon, kNextWeapon, kPunch,   kKick,
    kThrowWeb, kLaser,          kSlam,         kFireballs, kToEagle,        kToCar,      kToRobot, kClimb,
    kSink,     kRefillLaser,    kRefillSprint, kVehicle,   kHandbrake,      kNitro,      kGears,   kMoreLift,
    kLessLift, kRefillMissiles, kRadio,        kLeanBack,  kLeanForward,    kUpgrades,   kShop,    kCityMap,
    kQuests,   kMetro,          kNextHint,     kNoHints,   kScreenshot,     kPause,      kConfirm, kObjectives,
    kZoomIn,   kZoomOut};

}  // namespace content::keys
