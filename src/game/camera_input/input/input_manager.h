#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/camera_input/input/input_slots.h"

namespace KavoGame::Character::Input {

class GameInput;

/// Where the game reads what the player wants, whatever the device. Once a frame the current preset, one of the
/// `GameInput`s on this object, fills the slots; a fixed step sees those of the frame before.
class InputManager final : public engine::Component {
public:
    static constexpr float DoubleClickTimeout = 0.25f;  // seconds

    /// Made on first use in a scene that has none, and then without presets.
    static InputManager& Instance();

    /// Whether presets smooth the mouse's position.
    bool FilterInput = true;
    /// The preset that is asked for; the next frame follows.
    Character::Input::InputPreset InputPreset = InputPreset::ThirdPerson;
    /// Whether the kit's presets read its touch controls in place of keys and mouse.
    bool MobileInput = false;
    /// The slots have been filled at least once.
    bool IsValid = false;

    /// `defaultValue` unless the slot is valid. `T` must be the slot's type.
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        return inputs[type].Valid ? std::get<T>(inputs[type].Value) : defaultValue;
    }
    /// Nothing unless the slot is valid.
    template <class T>
    std::optional<T> Read(InputType type) const {
        return inputs[type].Valid ? std::optional{std::get<T>(inputs[type].Value)} : std::nullopt;
    }
    Input& GetInput(InputType type) { return inputs[type]; }
    InputArray& GetInputArray() { return inputs; }

    engine::Ref<GameInput> GetInputPresetCurrent() const { return currInput; }
    /// Nothing changes if there is no such preset on this object.
    void SetInputPreset(Character::Input::InputPreset preset);
    void EnableInputGroup(InputGroup group, bool status);
    void ResetInputArray();

    /// The camera manager calls it each frame.
    void GameUpdate();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::Ref<InputManager> instance;
    InputArray inputs;
    std::vector<engine::Ref<GameInput>> GameInputs;
    engine::Ref<GameInput> currInput;
};

}  // namespace KavoGame::Character::Input
