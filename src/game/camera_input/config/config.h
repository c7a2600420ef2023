#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/camera_input/config/named_list.h"
#include "game/camera_input/config/param.h"

namespace KavoGame::Character::Config {

using ParamSet = NamedList<Param>;

/// The named parameter sets of a camera mode ("Default", "Aim", ...), and the current values, which ease from one set
/// to the next. A subclass gives the sets' defaults, and a file of its name in data/Config overrides them.
class Config : public engine::Component {
public:
    using Symbol = engine::Symbol;
    using OnTransitMode = engine::Delegate<Symbol /*newMode*/, float /*t*/>;
    using OnTransitionStart = engine::Delegate<Symbol /*oldMode*/, Symbol /*newMode*/>;

    static constexpr Symbol kDefault = "Default";
    static constexpr float kDefaultBlendTime = 0.25f;
    static constexpr std::string_view ResourceDirRel = "Config/";

    /// "Default" comes first, and only its keys are blended.
    NamedList<ParamSet> Params;
    /// The seconds that it takes to blend to each set.
    NamedList<float> Transitions;
    /// The text of the parameter file. Left unset, it is looked up by the name of the class.
    std::optional<std::string> ResourceAsset;
    OnTransitMode TransitCallback;
    OnTransitionStart TransitionStartCallback;
    int ModeIndex = 0;
    /// The live window, measured from the top right corner.
    engine::Vec2 WindowPos{10.f, 10.f};
    engine::Vec2 WindowSize{400.f, 800.f};

    /// Builds the sets anew, which discards edits, and makes "Default" the current one without a blend.
    void LoadDefault();
    /// Starts a blend from the current values. False for an unknown set and for the current one.
    bool SetCameraMode(Symbol mode);
    Symbol GetCurrentMode() const { return currentMode; }
    /// How far, in 0..1, a blend to that set would have come by now.
    float GetTransitionTime(Symbol mode) const;
    /// Advances the blend. The active mode calls it too, so a blend takes half of its stated time.
    void Blend();
    static void CopyParams(const ParamSet& src, ParamSet& dst);

    void AddMode(Symbol cfgName);
    void DeleteMode(Symbol cfgName);
    void EnableLiveGUI(bool status) { enableLiveGUI = status; }

    // Files

    /// A file here is read in place of the resource.
    static std::filesystem::path ResourceDir();
    std::filesystem::path DefaultConfigPath() const;
    /// Reads the resource of the class's name.
    void RefreshResourceAsset();
    /// A malformed entry is skipped, and a text that is no parameter file leaves the sets as they are.
    void Deserialize(const std::filesystem::path& file);
    void Serialize(const std::filesystem::path& file) const;

    // The current, blended values. The key must be there.

    float GetFloat(Symbol key) const;
    engine::Vec2 GetVector2(Symbol key) const;
    engine::Vec3 GetVector3(Symbol key) const;
    bool IsFloat(Symbol key) const { return currParams.Find(key) != nullptr; }
    bool IsVector3(Symbol key) const { return IsFloat(key); }

    // The current set as it is stored

    bool IsBool(Symbol key) const { return Stored(currentMode, key) != nullptr; }
    bool GetBool(Symbol key) const { return GetBool(currentMode, key); }
    float GetFloatMin(Symbol key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(Symbol key) const { return GetFloatMax(currentMode, key); }
    engine::Vec3 GetVector3Direct(Symbol key) const;
    Symbol GetString(Symbol key) const { return GetString(currentMode, key); }
    std::string_view GetSelection(Symbol key) const { return GetSelection(currentMode, key); }

    // Any set. What is missing reads -1, false, zero or empty, and cannot be set.

    bool GetBool(Symbol mode, Symbol key) const;
    float GetFloat(Symbol mode, Symbol key) const;
    float GetFloatMin(Symbol mode, Symbol key) const;
    float GetFloatMax(Symbol mode, Symbol key) const;
    engine::Vec2 GetVector2(Symbol mode, Symbol key) const;
    engine::Vec3 GetVector3(Symbol mode, Symbol key) const;
    Symbol GetString(Symbol mode, Symbol key) const;
    std::string_view GetSelection(Symbol mode, Symbol key) const;

    void SetBool(Symbol mode, Symbol key, bool inputValue) { Store(mode, key, &BoolParam::value, inputValue); }
    void SetFloat(Symbol mode, Symbol key, float inputValue) { Store(mode, key, &RangeParam::value, inputValue); }
    void SetVector2(Symbol mode, Symbol key, engine::Vec2 inputValue) {
        Store(mode, key, &Vector2Param::value, inputValue);
    }
    void SetVector3(Symbol mode, Symbol key, engine::Vec3 inputValue) {
        Store(mode, key, &Vector3Param::value, inputValue);
    }
    void SetString(Symbol mode, Symbol key, Symbol inputValue) { Store(mode, key, &StringParam::value, inputValue); }
    void SetSelection(Symbol mode, Symbol key, int inputValue) { Store(mode, key, &SelectionParam::index, inputValue); }
    void SetSelection(Symbol mode, Symbol key, std::string_view item);

private:
    virtual NamedList<ParamSet> DefaultParams() const = 0;

    void OnCreate() override { LoadDefault(); }
    void OnFrame() override { Blend(); }
    void OnDebugGui() override;

    std::string ClassName() const;
    void ReadEntry(Symbol set, Symbol key, const game::json::Value& entry);
    void DrawSets();
    void DrawTransitions();

    const Param* Stored(Symbol mode, Symbol key) const;
    const Param& Current(Symbol key) const;

    template <class Kind, class Field>
    void Store(Symbol mode, Symbol key, Field Kind::*field, const Field& value) {
        ParamSet* const set = Params.Find(mode);
        if (Kind* const param = std::get_if<Kind>(set ? set->Find(key) : nullptr)) param->*field = value;
    }

    Symbol currentMode;
    float transitionTime = 0.f;  // seconds since the set changed
    ParamSet currParams;
    ParamSet oldParams;  // the current values when the set changed
    bool enableLiveGUI = false;
    engine::Vec2 scrolling;  // of the live window
    int modeIndex = 0;       // the set that the live window shows; 0 for all
    bool showTransitions = false;
};

}  // namespace KavoGame::Character::Config
