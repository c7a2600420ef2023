#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character {

/// Starts the parts of the player on its object, in the order in which they need each other.
class PlayerInitializer final : public engine::Component {
public:
    /// Once the camera and the managers have been created.
    static constexpr engine::Order kOrder = engine::Order::Late;

private:
    void OnCreate() override;
};

}  // namespace KavoGame::Character
