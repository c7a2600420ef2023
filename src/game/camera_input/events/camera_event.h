#pragma once

#include <optional>
#include <vector>

#include "game/camera_input/config/config.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Events {

/// Marks the object of a collider that sets off camera events.
class CameraTrigger final : public engine::Component {};

enum class EventType {
    Effect,         ///< plays `CameraEffect`
    ConfigParam,    ///< changes the parameter `StringParam0` in the current set
    ConfigMode,     ///< selects the set `StringParam0`
    LookAt,         ///< only notes the active mode, for `RestoreConfiguration`
    CustomMessage,  ///< sends `StringParam0` to `CustomObject`, and `StringParam1` to undo it
};

/// A trigger volume that acts on the camera when a `CameraTrigger` enters, and can undo that when it leaves or after a
/// time. It follows one collider at a time.
class CameraEvent final : public engine::Component {
public:
    EventType Type = EventType::Effect;
    engine::Symbol StringParam0;
    /// Also the new value of a text or a selection.
    engine::Symbol StringParam1;

    /// The kind of the parameter, and its new value.
    Config::ConfigValue ConfigParamValueType = Config::ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0.f;
    engine::Vec2 ConfigParamVector2;
    engine::Vec3 ConfigParamVector3;
    /// Whether numbers and vectors ease to their values, and in how many seconds.
    bool SmoothFloatParams = false;
    float SmoothTimeout = 0.f;

    Effects::Type CameraEffect = Effects::Type::Explosion;
    engine::Ref<engine::Object> CustomObject;

    /// Which ends a `LookAt` needs, and those ends.
    bool LookAtFrom = false;
    bool LookAtTo = false;
    engine::Ref<engine::Object> LookAtFromObject;
    engine::Ref<engine::Object> LookAtToObject;
    /// Undoing a `LookAt` makes this the default set of the mode that it noted.
    bool RestoreConfiguration = false;
    engine::Symbol RestoreConfigurationName;

    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0.f;  // seconds

private:
    /// The value of a parameter of any kind. A selection's is its item.
    using Value = std::variant<bool, float, engine::Vec2, engine::Vec3, engine::Symbol>;

    /// Eases a parameter of whichever mode is active.
    struct ParamTween {
        engine::Symbol mode;
        engine::Symbol key;
        float time = 0.f;     // seconds in all
        float timeout = 0.f;  // seconds left
        Value t0;
        Value t1;
        bool isUndo = false;
    };

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void Enter();
    void Exit(bool onTimeout, engine::Ref<engine::Collider> other);
    void Undo();
    void ChangeParam(Config::Config& config);
    void SmoothParam(engine::Symbol key, const Value& to, bool isUndo);
    void AdvanceTweens();
    bool CanLookAt() const;

    Value NewValue() const;
    Value Read(const Config::Config& config, engine::Symbol mode, engine::Symbol key) const;
    void Write(Config::Config& config, engine::Symbol mode, engine::Symbol key, const Value& value) const;

    std::vector<ParamTween> tweens;
    engine::Ref<engine::Collider> cameraTrigger;
    float restorationTimeout = 0.f;

    // What the undo needs
    /// The key of a parameter, the set before a change of set, or the mode that was active.
    std::variant<std::monostate, engine::Symbol, Modes::Type> oldParam0;
    std::optional<Value> oldParam1;  // the parameter's value
    engine::Symbol oldParam2;        // the set of the parameter
    bool paramChanged = false;
};

}  // namespace KavoGame::Character::Events
