#pragma once

#include "engine/scene/object.h"

namespace game {

/// Keeps the sound source on its object at the player's sound volume.
class BaseSoundController final : public engine::Component {
public:
    /// The source's share of that volume.
    float VolumeEffect = 1.f;
    /// The source belongs to the game's world, and falls silent in a pause.
    bool IsInGameSound = false;

private:
    void OnCreate() override;
};

}  // namespace game
