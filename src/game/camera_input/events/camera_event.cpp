/*
 * Runs a camera action when a marked collider enters the volume, and takes it back later. `Enter`
 * acts according to `Type` and notes the old state in `oldParam0` to `oldParam2`; leaving and the
 * timer both go through `Exit`, which decides whether `Undo` may use those notes. Eased parameter
 * changes, forwards or back, wait in `tweens`, which `OnFrame` advances whether or not a trigger
 * is still held.
 */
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
    // `Undo` uses this lenient lookup, so that without a parameter set it restores no parameter
    // and no set, where the two functions below throw.
    const Ref<Modes::CameraMode> mode = CameraManager::Instance().GetCameraMode();
    return mode ? mode->Configuration() : nullptr;
}

Modes::CameraMode& ActiveMode() {
    const Ref<Modes::CameraMode> mode = CameraManager::Instance().GetCameraMode();
    if (!mode) throw std::logic_error("The camera has no active mode");
    return *mode;
}

Config::Config& RequiredConfig() {
    const Ref<Config::Config> config = ActiveMode().Configuration();
    if (!config) throw std::logic_error("The active camera mode has no parameter set");
    return *config;
}

}  // namespace

// The parameter set is looked up at each step and not kept, so a running tween needs an active
// mode that has one.
void CameraEvent::FloatTween::Interpolate(float t) {
    RequiredConfig().SetFloat(mode, key, Utils::Interpolation::LerpS(t0, t1, t));
}

void CameraEvent::Vector2Tween::Interpolate(float t) {
    RequiredConfig().SetVector2(mode, key, Utils::Interpolation::LerpS(t0, t1, t));
}

void CameraEvent::Vector3Tween::Interpolate(float t) {
    RequiredConfig().SetVector3(mode, key, Utils::Interpolation::LerpS(t0, t1, t));
}

void CameraEvent::SmoothParam(Symbol mode, Symbol key, float t0, float t1, float time) {
    tweens.push_back(std::make_unique<FloatTween>(mode, key, time, t0, t1));
}

void CameraEvent::SmoothParam(Symbol mode, Symbol key, Vec2 t0, Vec2 t1, float time) {
    tweens.push_back(std::make_unique<Vector2Tween>(mode, key, time, t0, t1));
}

void CameraEvent::SmoothParam(Symbol mode, Symbol key, Vec3 t0, Vec3 t1, float time) {
    tweens.push_back(std::make_unique<Vector3Tween>(mode, key, time, t0, t1));
}

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.Self().Get<CameraTrigger>()) {
        // While one trigger is held, another marked collider stops here and does not restart the
        // timer either.
        if (cameraTrigger) return;
        cameraTrigger = other;
        Enter();
    }
    // Anything that comes in puts the timed undo off.
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnTriggerExit(Collider& other) {
    // Passes on whatever leaves; `Exit` compares it with the held trigger.
    Exit(false, other);
}

void CameraEvent::OnFrame() {
    // Comes before the check for a trigger, since an eased undo runs after the trigger has been
    // let go. A tween that the timer starts below takes its first step in the next frame.
    AdvanceTweens();
    if (!cameraTrigger || !RestoreOnTimeout) return;
    restorationTimeout -= time::Delta();
    if (restorationTimeout < 0.f) Exit(true, cameraTrigger);
}

void CameraEvent::Enter() {
    const bool named = !StringParam0.IsEmpty();
    switch (Type) {
        // Needs an effect manager in the scene and a `CameraEffect` that is a real kind, as
        // neither result is checked.
        case EventType::Effect: Effects::EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam: ChangeParam(RequiredConfig()); break;
        case EventType::ConfigMode: {
            const Ref<Config::Config> config = ActiveMode().Configuration();
            if (!config || !named) break;
            oldParam0 = config->GetCurrentMode();
            // `Undo` goes back to the old set only if this call reported success.
            if (config->GetCurrentMode() != StringParam0) paramChanged = config->SetCameraMode(StringParam0);
            break;
        }
        case EventType::LookAt:
            // If the ends are incomplete, nothing is noted. On a first visit `oldParam0` then
            // holds no mode, and `Undo` does nothing.
            if (CanLookAt()) oldParam0 = ActiveMode().Type();
            break;
        case EventType::CustomMessage:
            if (CustomObject && named) CustomObject->Send(StringParam0);
            break;
    }
}

// At least one end must be asked for, and each one asked for needs its object. Both flags with
// only `LookAtFromObject` set give false, and so do no flags at all.
bool CameraEvent::CanLookAt() const {
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Exit(bool onTimeout, Ref<Collider> other) {
    // With neither way of restoring, the trigger is let go here so that the event can run again,
    // and the next line returns without an undo.
    if (!RestoreOnExit && !RestoreOnTimeout) cameraTrigger = nullptr;
    // With only `RestoreOnTimeout`, leaving changes nothing: the trigger stays held until the
    // timer runs out. With both flags the first to happen undoes; after a timeout the trigger is
    // empty, so the collider that leaves later no longer matches.
    if (onTimeout ? !RestoreOnTimeout : !(RestoreOnExit && other == cameraTrigger)) return;
    cameraTrigger = nullptr;
    Undo();
}

void CameraEvent::Undo() {
    const Ref<Config::Config> config = ActiveConfig();
    // Null when `oldParam0` holds a mode or nothing yet, so the parameter and set cases below are
    // skipped.
    const Symbol* const oldName = std::get_if<Symbol>(&oldParam0);
    const bool named = oldName && !oldName->IsEmpty();
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam: {
            if (!config || !named || oldParam2.IsEmpty() || !oldParam1) break;
            Config::Config& c = *config;
            // The set that was current on entry, not the one current now, gets its value back.
            const Symbol s = oldParam2;
            const Symbol k = *oldName;
            const Value& old = *oldParam1;
            // Starts from the present value, so an undo in the middle of the entry's easing does
            // not jump. `SmoothParam` adds at the end, which makes `back()` the new tween; the
            // mark lets `ChangeParam` find it.
            const auto smooth = [&](auto current, auto target) {
                SmoothParam(s, k, current, target, SmoothTimeout);
                tweens.back()->isUndo = true;
            };
            // `std::get` throws if the stored value is of another kind, so `ConfigParamValueType`
            // must not change between entry and undo.
            switch (ConfigParamValueType) {
                case ConfigValue::Bool: c.SetBool(s, k, std::get<bool>(old)); break;
                case ConfigValue::Range:
                    if (SmoothFloatParams) {
                        smooth(c.GetFloat(s, k), std::get<float>(old));
                    } else {
                        c.SetFloat(s, k, std::get<float>(old));
                    }
                    break;
                case ConfigValue::Vector3:
                    if (SmoothFloatParams) {
                        smooth(c.GetVector3(s, k), std::get<Vec3>(old));
                    } else {
                        c.SetVector3(s, k, std::get<Vec3>(old));
                    }
                    break;
                case ConfigValue::Vector2:
                    if (SmoothFloatParams) {
                        smooth(c.GetVector2(s, k), std::get<Vec2>(old));
                    } else {
                        c.SetVector2(s, k, std::get<Vec2>(old));
                    }
                    break;
                case ConfigValue::String: c.SetString(s, k, std::get<Symbol>(old)); break;
                case ConfigValue::Selection: c.SetSelection(s, k, std::get<Symbol>(old).Text()); break;
            }
            break;
        }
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

void CameraEvent::ChangeParam(Config::Config& c) {
    const Symbol s = c.GetCurrentMode();
    const Symbol k = StringParam0;
    // Without these two, a visit during the undo of the last one would take the value on its way back for the old one,
    // and the parameter would never return to its own; and the undo would still run out, and the camera would jump
    // back to the old value for a frame.
    const auto undoing = [&](const std::unique_ptr<IParamTween>& it) { return it->isUndo && it->mode == s; };
    // Has to be worked out before `oldParam2` is overwritten and before the undo tweens are
    // erased, since it depends on both.
    const bool keepsOld = s == oldParam2 && std::ranges::any_of(tweens, undoing);
    oldParam2 = s;
    if (k.IsEmpty()) return;
    std::erase_if(tweens, undoing);
    oldParam0 = k;
    // Say the parameter was 5, the event set it to 10, and the undo has brought it to 8 when the
    // trigger returns. The stored 5 is kept, the new tween runs from 8 to 10, and the next undo
    // still ends at 5.
    const auto record = [&](auto value) {
        if (!keepsOld) oldParam1 = value;
    };
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            record(c.GetBool(s, k));
            c.SetBool(s, k, ConfigParamBool);
            break;
        case ConfigValue::Range:
            record(c.GetFloat(s, k));
            if (SmoothFloatParams) {
                SmoothParam(s, k, c.GetFloat(s, k), ConfigParamFloat, SmoothTimeout);
            } else {
                c.SetFloat(s, k, ConfigParamFloat);
            }
            break;
        case ConfigValue::Vector3:
            record(c.GetVector3(s, k));
            if (SmoothFloatParams) {
                SmoothParam(s, k, c.GetVector3(s, k), ConfigParamVector3, SmoothTimeout);
            } else {
                c.SetVector3(s, k, ConfigParamVector3);
            }
            break;
        case ConfigValue::Vector2:
            record(c.GetVector2(s, k));
            if (SmoothFloatParams) {
                SmoothParam(s, k, c.GetVector2(s, k), ConfigParamVector2, SmoothTimeout);
            } else {
                c.SetVector2(s, k, ConfigParamVector2);
            }
            break;
        case ConfigValue::String:
            record(c.GetString(s, k));
            c.SetString(s, k, StringParam1);
            break;
        case ConfigValue::Selection:
            // Stored as a `Symbol`, the type that `Undo` asks for.
            record(Symbol{c.GetSelection(s, k)});
            c.SetSelection(s, k, StringParam1.Text());
            break;
    }
}

void CameraEvent::AdvanceTweens() {
    for (auto it = tweens.begin(); it != tweens.end(); ++it) {
        IParamTween& tween = **it;
        tween.timeout -= time::Delta();
        // With 0.5 of 2 seconds left, `t` is 1 - 0.25 = 0.75. Once the time is overrun the clamp
        // gives exactly 1, so the end value is written before the tween is removed.
        tween.Interpolate(1.f - Clamp01(tween.timeout / tween.time));
        if (tween.timeout < 0.f) {
            tweens.erase(it);
            // Erasing invalidates the iterator, so the walk ends here and the tweens behind this
            // one go on in the next frame.
            return;
        }
    }
}

}  // namespace KavoGame::Character::Events
