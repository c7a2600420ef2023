#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character {
class CameraManager;
}
namespace KavoGame::Character::CharacterController {
class Player;
}

// The panels of the demo scenes, in the debug GUI. Places are pixels from the top left.
namespace KavoGame::Character::Demo {

/// Buttons that play the camera's effects, and buttons that ready the input for each of its modes. Those do not switch
/// the mode itself: each has a scene of its own.
class CameraDemo : public engine::Component {
public:
    engine::Vec2 effectsGUIPos;
    engine::Vec2 gameModesGUIPos;

protected:
    void OnCreate() override;
    void DrawEffects();
    void DrawModes(std::string_view title, std::span<const Modes::Type> modes, engine::Ref<engine::Object> player);

private:
    bool displayEffects = false;
    bool showGameModes = false;
};

/// For the real player.
class DemoMain final : public CameraDemo {
public:
    engine::Ref<CharacterController::Player> Player;

private:
    void OnDebugGui() override;
};

/// For a `DummyPlayer`, with all the modes.
class DummyDemo final : public CameraDemo {
public:
    engine::Ref<engine::Object> player;
    bool showEffects = true;

private:
    void OnDebugGui() override;
};

/// Hands the controls and the camera to one of several players.
class MultiplayerDemo final : public CameraDemo {
public:
    engine::Ref<engine::Object> playersParent;

private:
    void OnCreate() override;
    void OnDebugGui() override;

    void DrawPlayers();
    void Select(engine::Ref<CharacterController::Player> chosen);

    std::vector<engine::Ref<CharacterController::Player>> players;
    engine::Ref<CharacterController::Player> currentPlayer;
    bool switchPlayers = false;
};

/// Lists the controls of the active mode, and switches its live parameter window.
class HelpScreen final : public engine::Component {
public:
    engine::Vec2 guiPos;
    engine::Vec2 showLiveGUIPos;

private:
    void OnFrame() override;
    void OnDebugGui() override;

    bool show = true;
    bool showLiveGUI = false;
};

}  // namespace KavoGame::Character::Demo

namespace KavoGame::Character::Examples {

/// Takes a character out of the scene, and brings a new one back at that place. There is never more than one.
class SpawnDespawn final : public engine::Component {
public:
    engine::Template CharacterControllerPrefab;
    engine::Ref<engine::Object> CharacterControllerCurrent;

    void Spawn();
    /// The camera is left without a mode.
    void Despawn();

private:
    void OnStart() override;

    engine::Ref<CameraManager> cameraManager;
    engine::Vec3 position;
};

}  // namespace KavoGame::Character::Examples
