/*
 * Creates effects by type and keeps the list of registered ones, advancing those that play once
 * per PostUpdate, in list order.
 */
#include "game/camera_input/effects/effect_manager.h"

#include "game/camera_input/effects/effect_kinds.h"

namespace KavoGame::Character::Effects {

using engine::Ref;

Ref<Effect> EffectManager::Create(Type effectType) {
    switch (effectType) {
        case Type::Explosion: return Create<Explosion>();
        case Type::Stomp: return Create<Stomp>();
        case Type::Earthquake: return Create<Earthquake>();
        case Type::Yes: return Create<Yes>();
        case Type::No: return Create<No>();
        case Type::FireKick: return Create<FireKick>();
        case Type::SprintShake: return Create<SprintShake>();
    }
    // Reached only by a value outside the listed cases, which yields an empty reference.
    return {};
}

void EffectManager::Register(Ref<Effect> effect) {
    if (effect) effects.push_back(effect);
}

void EffectManager::Delete(Ref<Effect> effect) {
    if (const auto found = std::ranges::find(effects, effect); found != effects.end()) effects.erase(found);
}

void EffectManager::PostUpdate() {
    // An effect must not register or delete one from its OnUpdate, as that would change the list
    // during the loop.
    for (const Ref<Effect>& effect : effects) {
        if (effect->Playing()) effect->PostUpdate();
    }
}

void EffectManager::StopAll() {
    // Effects that are not playing get Stop as well, so OnStop can run without a Play before it.
    for (const Ref<Effect>& effect : effects) effect->Stop();
}

}  // namespace KavoGame::Character::Effects
