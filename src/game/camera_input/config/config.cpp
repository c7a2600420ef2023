/*
 * Keeps the stored parameter sets apart from a working copy that eases towards the current set. A
 * mode change takes a snapshot of the working copy and restarts the clock, and each blend step
 * then writes values between that snapshot and the stored set. Floats and vectors asked for by key
 * alone come from the working copy, while flags, strings and selections come straight from the
 * stored set and so change at once.
 */
#include "game/camera_input/config/config.h"

#include "engine/scene/time.h"

namespace KavoGame::Character::Config {

using namespace engine;

namespace {

constexpr float kMissingFloat = -1.f;

template <class Kind, class Field>
Field Read(const Param* param, Field Kind::*field, Field missing = {}) {
    // `std::get_if` gives null for a null pointer as well as for another kind, so an absent set,
    // an absent key and a wrong type all end in `missing`.
    const Kind* const typed = std::get_if<Kind>(param);
    return typed ? typed->*field : missing;
}

}  // namespace

void Config::LoadDefault() {
    Params = DefaultParams();
    Transitions.clear();
    // Each set gets a blend time before the file is read, so the file needs to state only those
    // that differ.
    for (const auto& [name, set] : Params) Transitions[name] = kDefaultBlendTime;
    Deserialize(DefaultConfigPath());

    currentMode = kDefault;
    // Comes after the file is read, so that its values are included. With both copies equal to the
    // set, there is nothing to ease until the mode changes.
    CopyParams(Params[kDefault], currParams);
    CopyParams(Params[kDefault], oldParams);
}

bool Config::SetCameraMode(Symbol mode) {
    // Refusing the current mode lets a caller ask for it every frame without restarting the blend.
    if (!Params.Find(mode) || mode == currentMode) return false;
    // Listeners run before anything changes, so `GetCurrentMode` still gives them the old mode.
    TransitionStartCallback(currentMode, mode);
    currentMode = mode;
    transitionTime = 0.f;
    // The snapshot holds the values as they stand, even in mid-blend: one that has come from 2 to
    // 3 on its way to 4 eases on from 3, without a jump.
    CopyParams(currParams, oldParams);
    return true;
}

// The one clock is measured against the time of the set asked for: 0.1 seconds after a change, a
// set with 0.25 seconds reads 0.4.
float Config::GetTransitionTime(Symbol mode) const {
    const float* const stated = Transitions.Find(mode);
    const float seconds = stated ? *stated : kDefaultBlendTime;
    // A blend of no time is over at once, also before the clock has run.
    return seconds == 0.f ? 1.f : std::min(1.f, transitionTime / seconds);
}

void Config::Blend() {
    transitionTime += time::Delta();
    const float t = GetTransitionTime(currentMode);
    // Listeners hear only of the steps in between, so they cannot count on a last call with 1.
    if (t > 0.f && t < 1.f) TransitCallback(currentMode, t);

    for (const auto& [key, usual] : Params.front().value) {
        Param* const value = currParams.Find(key);
        const Param* const from = oldParams.Find(key);
        const Param* const target = Stored(currentMode, key);
        // A set that lacks the key, or has it as another kind, leaves the current value where it is.
        if (value && from && target && target->Type() == value->Type() && from->Type() == value->Type()) {
            value->Interpolate(*from, *target, t);
        }
    }
}

void Config::CopyParams(const ParamSet& src, ParamSet& dst) {
    // Keys that only `dst` has are left in place.
    for (const auto& [key, param] : src) dst[key].Set(param);
}

// Starts as a copy of "Default" and replaces a set that already has the name.
void Config::AddMode(Symbol cfgName) {
    ParamSet clones;
    CopyParams(Params[kDefault], clones);
    Params[cfgName] = std::move(clones);
    Transitions[cfgName] = kDefaultBlendTime;
}

void Config::DeleteMode(Symbol cfgName) {
    Params.Remove(cfgName);
    Transitions.Remove(cfgName);
    ModeIndex = 0;
}

const Param* Config::Stored(Symbol mode, Symbol key) const {
    const ParamSet* const set = Params.Find(mode);
    return set ? set->Find(key) : nullptr;
}

// Throws for an unknown key. The getters built on it also throw, from `std::get`, when the
// parameter is of another kind.
const Param& Config::Current(Symbol key) const {
    const Param* const param = currParams.Find(key);
    if (!param) throw std::out_of_range(fmt::format("The camera has no parameter \"{}\"", key.Text()));
    return *param;
}

float Config::GetFloat(Symbol key) const {
    return std::get<RangeParam>(Current(key)).value;
}

Vec2 Config::GetVector2(Symbol key) const {
    return std::get<Vector2Param>(Current(key)).value;
}

Vec3 Config::GetVector3(Symbol key) const {
    return std::get<Vector3Param>(Current(key)).value;
}

// Gives the value that the blend is heading for, not the eased one, and throws where the getter
// with a mode would return zero.
Vec3 Config::GetVector3Direct(Symbol key) const {
    const Param* const param = Stored(currentMode, key);
    if (!param) throw std::out_of_range(fmt::format("The camera's set has no parameter \"{}\"", key.Text()));
    return std::get<Vector3Param>(*param).value;
}

bool Config::GetBool(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &BoolParam::value);
}

// A stored -1 cannot be told from a missing parameter.
float Config::GetFloat(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &RangeParam::value, kMissingFloat);
}

float Config::GetFloatMin(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &RangeParam::min, kMissingFloat);
}

float Config::GetFloatMax(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &RangeParam::max, kMissingFloat);
}

Vec2 Config::GetVector2(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &Vector2Param::value);
}

Vec3 Config::GetVector3(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &Vector3Param::value);
}

Symbol Config::GetString(Symbol mode, Symbol key) const {
    return Read(Stored(mode, key), &StringParam::value);
}

std::string_view Config::GetSelection(Symbol mode, Symbol key) const {
    const auto* const selection = std::get_if<SelectionParam>(Stored(mode, key));
    if (!selection) return {};
    // `at` throws for an index outside the list; a negative one turns into a huge number in the
    // cast and throws too.
    return selection->value.at(static_cast<std::size_t>(selection->index));
}

void Config::SetSelection(Symbol mode, Symbol key, std::string_view item) {
    const auto* const selection = std::get_if<SelectionParam>(Stored(mode, key));
    // An unknown item gives -1, as a missing parameter does, and leaves the selection as it was.
    if (const int index = selection ? selection->Find(item) : -1; index >= 0) SetSelection(mode, key, index);
}

}  // namespace KavoGame::Character::Config
