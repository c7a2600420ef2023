#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace game {

/// On the tank's camera. The turret aims at what the aiming service finds on its layers, which on foot are those of
/// people alone. While this runs they are `layers`, so that a shell lands on the wall or the car under the crosshair.
class TankSight final : public engine::Component {
public:
    engine::LayerMask layers;

private:
    void OnEnable() override { SwapLayers(); }
    void OnDisable() override { SwapLayers(); }

    void SwapLayers();
};

}  // namespace game
