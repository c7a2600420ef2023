#pragma once

#include "engine/scene/object.h"

namespace engine {
class NavigationAgent;
}
namespace KavoGame::Character::CharacterController {
class Player;
}
namespace KavoGame::MiniMap {
class MiniMap;
}
namespace KavoGame::Shop {
class PlayerStoreProfile;
}

namespace KavoGame::Character::Cheats {

/// What the buttons of the testers' panel do. The panel shows only in a development build.
class CheatManager final : public engine::Component {
public:
    engine::Ref<engine::Object> cheatPanel;
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;
    int moneyForAdd = 1'000'000;

    void AddExperience() const;
    void AddHealth() const;
    void ResetStamina() const;
    void AddMoney() const;
    /// All of them, with endless ammunition.
    void GetWeapon() const;
    /// That of the marked quest.
    void CompleteTask() const;
    /// To whatever lies below the user's mark on the map, if there is anything.
    void Teleport() const;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<CharacterController::Player> player;
    engine::Ref<Shop::PlayerStoreProfile> profile;
    engine::Ref<MiniMap::MiniMap> miniMap;
};

}  // namespace KavoGame::Character::Cheats

namespace game {

/// Writes the frame rate across the top of the screen.
class DebugController final : public engine::Component {
public:
    bool DebugMode = false;
    /// With the stick and the screen.
    bool AdvancedMode = false;

private:
    void OnFrame() override;
    void OnDebugGui() override;

    float _timeFps = 0.f;
    float _framesCount = 0.f;
    float _fps = 0.f;
};

/// Space sends the agent to the destination.
class DemoAutoAttack final : public engine::Component {
public:
    engine::Ref<engine::Object> destination;
    engine::Ref<engine::NavigationAgent> navMesh;

private:
    void OnFrame() override;
};

}  // namespace game
