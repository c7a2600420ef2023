#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/camera_input/effects/effect.h"

namespace KavoGame::Character::Effects {

/// The kinds that can be asked for by number. `Fall` is not one.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

/// Keeps one camera effect of each kind, and advances those that play. A scene places it; it is never made on demand.
class EffectManager final : public engine::Component {
public:
    static engine::Ref<EffectManager> Instance() { return instance; }

    /// The effect of that kind on this object, which is added if there is none.
    template <class T>
    T& Create() {
        if (const engine::Ref<T> existing = Self().Get<T>()) return *existing;
        T& added = Self().Add<T>();
        Register(added);
        added.Init();
        return added;
    }
    /// Empty for a number that is no kind.
    engine::Ref<Effect> Create(Type effectType);

    void Register(engine::Ref<Effect> effect);
    void Delete(engine::Ref<Effect> effect);

    /// The camera manager calls it once the camera is placed.
    void PostUpdate();
    void StopAll();

private:
    void OnCreate() override { instance = *this; }

    static inline engine::Ref<EffectManager> instance;
    std::vector<engine::Ref<Effect>> effects;
};

}  // namespace KavoGame::Character::Effects
