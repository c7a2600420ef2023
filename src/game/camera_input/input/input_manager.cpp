/*
 * Holds the table of input slots and has one preset at a time write it. Creation types the slots,
 * collects the presets on the object, picks the current one and enables every slot. Each
 * `GameUpdate` then passes the touch flag to the wrapper, settles which preset is current and
 * hands it the slots.
 */
#include "game/camera_input/input/input_manager.h"

#include "engine/host/platform.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/input/input_wrapper.h"
#include "game/camera_input/mobile/mobile_controls.h"
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::Input {

using engine::Ref;

namespace {

// The ranges lean on the order of `InputType`, so a new type must stand among those of its group.
// `Move` is 3 and `Aim` is 5, so `Move` belongs to `CameraMove`.
bool IsInGroup(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::MeleeFoot;
        case InputGroup::All: return true;
        default: return false;
    }
}

}  // namespace

InputManager& InputManager::Instance() {
    return Utils::CameraInstance::FindOrCreate(instance, "CameraInput");
}

void InputManager::OnCreate() {
    instance = *this;
    // A slot is looked up by its type as an index, so the two must agree.
    for (int index = 0; Input & slot : inputs) slot = {.Type = static_cast<InputType>(index++)};
    GameInputs = Self().GetAll<GameInput>();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    if (!engine::platform::IsDevice()) return;
    MobileInput = true;
    Mobile::MobileControls& controls = Mobile::MobileControls::Instance();
    controls.Self().SetActive(true);
    controls.SetEnabled(true);
}

void InputManager::SetInputPreset(Character::Input::InputPreset preset) {
    const auto found = std::ranges::find(GameInputs, preset, [](Ref<GameInput> each) { return each->PresetType(); });
    if (found == GameInputs.end()) return;
    currInput = *found;
    InputPreset = preset;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (Input& slot : inputs) {
        if (IsInGroup(slot.Type, group)) slot.Enabled = status;
    }
}

void InputManager::ResetInputArray() {
    // The old value and the enabled flag stay; readers go by `Valid`.
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::GameUpdate() {
    *InputWrapper::Mobile = MobileInput;
    IsValid = true;
    // The preset of the last frame decides on the clearing, before any switch below.
    if (currInput && currInput->ResetInputArray) ResetInputArray();
    // `InputPreset` may be assigned directly, and this catches up with it. If no preset matches,
    // the present one goes on and the search is repeated next frame.
    if (!currInput || currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput) currInput->UpdateInput(inputs);
}

}  // namespace KavoGame::Character::Input
