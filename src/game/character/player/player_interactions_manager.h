#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::Shop {
class AmmoShop;
}

namespace KavoGame::Character {

/// The scene's way to its player.
class PlayerInteractionsManager final : public engine::Component {
public:
    static constexpr engine::Order kOrder = engine::Order::Early;

    /// The first that was created; empty when the scene has none.
    static engine::Ref<PlayerInteractionsManager> Instance() { return instance; }
    /// These two also answer in a scene without a manager.
    static engine::Ref<CharacterController::Player> ScenePlayer() { return instance ? instance->Player() : nullptr; }
    static bool IsPlayerInVehicle() { return instance && instance->inVehicle; }

    /// Searches the scene until it has found one.
    engine::Ref<CharacterController::Player> Player();

    /// The player is seated.
    bool inVehicle = false;

    /// The stand that the player was at last, and the button that shows while it is there.
    engine::Ref<Shop::AmmoShop> LastVisibleShop;
    engine::Ref<engine::Object> GetInShopButton;
    /// Shows near the entrance of a station.
    engine::Ref<engine::Object> GetInMetroButton;

private:
    void OnCreate() override;

    static inline engine::Ref<PlayerInteractionsManager> instance;

    engine::Ref<CharacterController::Player> player;
};

}  // namespace KavoGame::Character
