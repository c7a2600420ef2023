#pragma once

#include <array>
#include <variant>

#include "engine/math/vector.h"

namespace KavoGame::Character::Input {

/// What the player can ask for. A slot holds a bool unless its line says otherwise.
enum class InputType {
    Pan,     ///< Vec2
    Zoom,    ///< float
    Rotate,  ///< Vec2
    Move,    ///< Vec2
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,  ///< Vec3, a point in the world
    ShootRope,
    MeleeArm,
    MeleeFoot,
    InputLast,  ///< never written
};

enum class InputGroup {
    CameraMove,  ///< from `Pan` to `Aim`
    Character,   ///< from `Fire` to `MeleeFoot`
    All,
    None,
};

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

using InputValue = std::variant<std::monostate, bool, float, engine::Vec2, engine::Vec3>;

/// One slot.
struct Input {
    /// It has been written since it was last cleared.
    bool Valid = false;
    InputType Type = InputType::InputLast;
    InputValue Value;
    /// Whether a preset may write it.
    bool Enabled = false;
};

struct InputArray : std::array<Input, static_cast<std::size_t>(InputType::InputLast) + 1> {
    Input& operator[](InputType type) { return at(static_cast<std::size_t>(type)); }
    const Input& operator[](InputType type) const { return at(static_cast<std::size_t>(type)); }
};

}  // namespace KavoGame::Character::Input
