#include "game/camera_input/events/camera_event.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/utils/interpolation.h"

namespace KavoGame::Character::Events {

using namespace engine;
using Config::ConfigValue;

namespace {

/// Empty without a mode, and in the shop.
Ref<Config::Config> ActiveConfig() {
    const Ref<Modes::CameraMode> mode = CameraManager::Instance().GetCameraMode();
    return mode ? mode->Configuration() : nullptr;
}

template <class T>
constexpr bool kIsNumeric = !std::is_same_v<T, bool> && !std::is_same_v<T, Symbol>;

}  // namespace

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.Self().Get<CameraTrigger>()) {
        if (cameraTrigger) return;
        cameraTrigger = other;
        Enter();
    }
    // Anything that comes in puts the timed undo off.
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnTriggerExit(Collider& other) {
    Exit(false, other);
}

void CameraEvent::OnFrame() {
    AdvanceTweens();
    if (!cameraTrigger || !RestoreOnTimeout) return;
    restorationTimeout -= time::Delta();
    if (restorationTimeout < 0.f) Exit(true, cameraTrigger);
}

void CameraEvent::Enter() {
    const Ref<Config::Config> config = ActiveConfig();
    const bool named = !StringParam0.IsEmpty();
    switch (Type) {
        case EventType::Effect: Effects::EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam:
            if (config && named) ChangeParam(*config);
            break;
        case EventType::ConfigMode:
            if (!config || !named) break;
            oldParam0 = config->GetCurrentMode();
            if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            break;
        case EventType::LookAt:
            if (const auto mode = CameraManager::Instance().GetCameraMode(); mode && CanLookAt())
                oldParam0 = mode->Type();
            break;
        case EventType::CustomMessage:
            if (CustomObject && named) CustomObject->Send(StringParam0);
            break;
    }
}

bool CameraEvent::CanLookAt() const {
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Exit(bool onTimeout, Ref<Collider> other) {
    if (!RestoreOnExit && !RestoreOnTimeout) cameraTrigger = nullptr;
    if (onTimeout ? !RestoreOnTimeout : !(RestoreOnExit && other == cameraTrigger)) return;
    cameraTrigger = nullptr;
    Undo();
}

void CameraEvent::Undo() {
    const Ref<Config::Config> config = ActiveConfig();
    const Symbol* const oldName = std::get_if<Symbol>(&oldParam0);
    const bool named = oldName && !oldName->IsEmpty();
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam:
            if (config && named && !oldParam2.IsEmpty() && oldParam1) SmoothParam(*oldName, *oldParam1, true);
            break;
        case EventType::ConfigMode:
            if (config && paramChanged && named && *oldName != config->GetCurrentMode())
                config->SetCameraMode(*oldName);
            break;
        case EventType::LookAt:
            if (const auto* const type = std::get_if<Modes::Type>(&oldParam0);
                type && RestoreConfiguration && !RestoreConfigurationName.IsEmpty()) {
                CameraManager::Instance().SetDefaultConfiguration(*type, RestoreConfigurationName);
            }
            break;
        case EventType::CustomMessage:
            if (CustomObject && !StringParam1.IsEmpty()) CustomObject->Send(StringParam1);
            break;
    }
}

void CameraEvent::ChangeParam(Config::Config& config) {
    // Without it, a second visit during an undo would record a value on its way back, and the parameter would never
    // return to its own.
    const Symbol set = config.GetCurrentMode();
    const bool undoing = std::ranges::any_of(tweens, [&](const ParamTween& it) { return it.isUndo && it.mode == set; });
    if (!undoing || set != oldParam2) oldParam1 = Read(config, set, StringParam0);
    oldParam2 = set;
    oldParam0 = StringParam0;
    // Without it, the undo would still run out, and the camera would jump back to the old value for a frame.
    std::erase_if(tweens, [&](const ParamTween& it) { return it.isUndo && it.mode == set; });
    SmoothParam(StringParam0, NewValue(), false);
}

void CameraEvent::SmoothParam(Symbol key, const Value& to, bool isUndo) {
    Config::Config& config = *ActiveConfig();
    if (SmoothFloatParams && std::visit([]<class T>(const T&) { return kIsNumeric<T>; }, to)) {
        tweens.push_back({oldParam2, key, SmoothTimeout, SmoothTimeout, Read(config, oldParam2, key), to, isUndo});
    } else {
        Write(config, oldParam2, key, to);
    }
}

void CameraEvent::AdvanceTweens() {
    const auto advance = [this](ParamTween& tween) {
        tween.timeout -= time::Delta();
        // Without the test, a change of no length in a paused frame would write NaN into the parameter.
        const float t = tween.time > 0.f ? 1.f - Clamp01(tween.timeout / tween.time) : 1.f;
        const auto blend = [&]<class T>(const T& from) -> Value {
            if constexpr (kIsNumeric<T>) return Utils::Interpolation::LerpS(from, std::get<T>(tween.t1), t);
            return tween.t1;
        };
        if (const Ref<Config::Config> config = ActiveConfig()) {
            Write(*config, tween.mode, tween.key, std::visit(blend, tween.t0));
        }
        return tween.timeout < 0.f;
    };
    if (const auto ended = std::ranges::find_if(tweens, advance); ended != tweens.end()) tweens.erase(ended);
}

CameraEvent::Value CameraEvent::NewValue() const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return ConfigParamBool;
        case ConfigValue::Range: return ConfigParamFloat;
        case ConfigValue::Vector3: return ConfigParamVector3;
        case ConfigValue::Vector2: return ConfigParamVector2;
        default: return StringParam1;
    }
}

CameraEvent::Value CameraEvent::Read(const Config::Config& config, Symbol mode, Symbol key) const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config.GetBool(mode, key);
        case ConfigValue::Range: return config.GetFloat(mode, key);
        case ConfigValue::Vector3: return config.GetVector3(mode, key);
        case ConfigValue::Vector2: return config.GetVector2(mode, key);
        case ConfigValue::String: return config.GetString(mode, key);
        default: return Symbol{config.GetSelection(mode, key)};
    }
}

void CameraEvent::Write(Config::Config& config, Symbol mode, Symbol key, const Value& value) const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config.SetBool(mode, key, std::get<bool>(value));
        case ConfigValue::Range: return config.SetFloat(mode, key, std::get<float>(value));
        case ConfigValue::Vector3: return config.SetVector3(mode, key, std::get<Vec3>(value));
        case ConfigValue::Vector2: return config.SetVector2(mode, key, std::get<Vec2>(value));
        case ConfigValue::String: return config.SetString(mode, key, std::get<Symbol>(value));
        case ConfigValue::Selection: return config.SetSelection(mode, key, std::get<Symbol>(value).Text());
    }
}

}  // namespace KavoGame::Character::Events
