#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}
namespace game {
class MenuPanelManager;
}
namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::GlobalComponent {

class CutsceneManager;

/// One step of a cutscene. It ends itself with `EndScene(true)`.
class Cutscene : public engine::Component {
public:
    /// A label for whoever authors it.
    std::string Name;
    /// Its end may end its frame.
    bool IsMainAction = false;
    bool IsPlaying = false;

    virtual void Init(CutsceneManager& manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// With `isCheck` it tells the manager, which may start the next frame before this returns.
    void EndScene(bool isCheck);

protected:
    /// After the manager has heard of the end, which may have started the next frame.
    virtual void CleanUp() = 0;

    engine::Ref<CutsceneManager> mainManager;
};

/// Plays one cutscene: frames, one after another, whose steps run together.
class CutsceneManager final : public engine::Component {
public:
    using Callback = engine::Delegate<>;

    struct Frame {
        std::string Name;
        std::vector<engine::Ref<Cutscene>> Scenes;
        /// Seconds of game time after which the whole cutscene is cut short.
        float Time = 10.f;
        bool EndMainAction = false;
    };

    std::vector<Frame> Scenes;

    /// Starts it. `forcedCallback` runs in place of `cb` on a time-out, and on every later death of the player.
    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    std::size_t CurrentIndex() const { return sceneIndex; }

    void CheckFrame(const Cutscene& scene);
    void StopFrame();
    void StopScene();
    void StopAllFrame();

private:
    void OnFrame() override;

    void StartFrame();

    Callback callback, fCallback;
    std::size_t sceneIndex = 0;
    bool init = false;
    engine::Ref<Character::CharacterController::Player> player;
    bool listensToDeath = false;
    float timer = 0.f;
};

/// Puts the cutscenes' panel in the place of the game's, and back.
class CutscenePanel final : public engine::Component {
public:
    static inline engine::Ref<CutscenePanel> Instance;

    /// Its object has the image that `AnimatePanel` fades.
    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<game::MenuPanelManager> MenuManager;

    void Open() const;
    void Close() const;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace KavoGame::GlobalComponent
