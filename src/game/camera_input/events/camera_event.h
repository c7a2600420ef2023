#pragma once

#include <memory>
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

    /// Eases a parameter of whichever mode is active while it runs, in the set of the name that it was given.
    class IParamTween {
    public:
        IParamTween(engine::Symbol mode, engine::Symbol key, float time)
            : mode(mode), key(key), time(time), timeout(time) {}
        virtual ~IParamTween() = default;

        /// Writes the value at `t`, from 0 at the start to 1 at the end.
        virtual void Interpolate(float t) = 0;

        engine::Symbol mode;
        engine::Symbol key;
        float time;     // seconds in all
        float timeout;  // seconds left
        bool isUndo = false;
    };

    class FloatTween final : public IParamTween {
    public:
        FloatTween(engine::Symbol mode, engine::Symbol key, float time, float t0, float t1)
            : IParamTween(mode, key, time), t0(t0), t1(t1) {}
        void Interpolate(float t) override;

        float t0;
        float t1;
    };

    class Vector2Tween final : public IParamTween {
    public:
        Vector2Tween(engine::Symbol mode, engine::Symbol key, float time, engine::Vec2 t0, engine::Vec2 t1)
            : IParamTween(mode, key, time), t0(t0), t1(t1) {}
        void Interpolate(float t) override;

        engine::Vec2 t0;
        engine::Vec2 t1;
    };

    class Vector3Tween final : public IParamTween {
    public:
        Vector3Tween(engine::Symbol mode, engine::Symbol key, float time, engine::Vec3 t0, engine::Vec3 t1)
            : IParamTween(mode, key, time), t0(t0), t1(t1) {}
        void Interpolate(float t) override;

        engine::Vec3 t0;
        engine::Vec3 t1;
    };

    void SmoothParam(engine::Symbol mode, engine::Symbol key, float t0, float t1, float time);
    void SmoothParam(engine::Symbol mode, engine::Symbol key, engine::Vec2 t0, engine::Vec2 t1, float time);
    void SmoothParam(engine::Symbol mode, engine::Symbol key, engine::Vec3 t0, engine::Vec3 t1, float time);
    /// The undo: when `onTimeout`, by the timer, else because `other` left.
    void Exit(bool onTimeout, engine::Ref<engine::Collider> other);

private:
    /// The value of a parameter of any kind. A selection's is its item.
    using Value = std::variant<bool, float, engine::Vec2, engine::Vec3, engine::Symbol>;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnFrame() override;

    void Enter();
    void Undo();
    void ChangeParam(Config::Config& config);
    void AdvanceTweens();
    bool CanLookAt() const;

    std::vector<std::unique_ptr<IParamTween>> tweens;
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
