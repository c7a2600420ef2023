#pragma once

#include <string>

#include "engine/base/ref.h"

namespace KavoGame::Character::Stats {

class CharacterStatDisplay;

/// A value between 0 and a maximum, such as health or stamina, which a display may mirror.
class CharacterStat {
public:
    /// A label for whoever authors it.
    std::string Name;
    float Max = 100.f;
    float Current = 0.f;
    float RegenPerSecond = 0.f;
    /// What each step regenerates. It is worked out once: clear it for a new `RegenPerSecond` to count.
    float regenStore = 0.f;
    engine::Ref<CharacterStatDisplay> StatDisplay;

    /// Fills it.
    void Setup() { Setup(Max, Max); }
    /// Does not clamp. A `max` of 0 or less keeps the maximum.
    void Setup(float current, float max);

    /// Adds and clamps, and the display draws attention to it: for damage and healing.
    void Change(float amount);
    /// The same, quietly.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    float RegenModifier();
    /// One fixed step of regeneration. It may pass the maximum, until the next step.
    void DoFixedUpdate();

private:
    void Show() const;
};

}  // namespace KavoGame::Character::Stats
