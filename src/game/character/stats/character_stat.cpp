/*
 * Holds a value that is set, changed or regenerated step by step, and mirrors it to the display if
 * there is one.
 */
#include "game/character/stats/character_stat.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/character/stats/stat_displays.h"

namespace KavoGame::Character::Stats {

void CharacterStat::Setup(float current, float max) {
    if (max > 0.f) Max = max;
    Current = current;
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    // Comes first, so the display already has the new value when it reacts.
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::Set(float value) {
    Current = std::max(0.f, std::min(Max, value));
    Show();
}

float CharacterStat::RegenModifier() {
    // 0 means not worked out yet, so a rate set later still counts if it was 0 before.
    if (regenStore == 0.f) regenStore = RegenPerSecond * engine::time::Step();
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    const float amount = RegenModifier();
    if (amount == 0.f) return;
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += amount;
    Show();
}

void CharacterStat::Show() const {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace KavoGame::Character::Stats
