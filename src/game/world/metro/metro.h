#pragma once

#include <vector>

#include "game/core/slow_update_proc.h"
#include "game/world/map/marks.h"
#include "game/world/metro/cutscenes.h"

namespace KavoGame::GlobalComponent {
class Metro;
class MetroManager;
}  // namespace KavoGame::GlobalComponent

namespace KavoGame::MiniMap {

/// A station on the map. On the metro's map one tap chooses it, and a second rides there.
class MetroMarkForMiniMap final : public MarkForMiniMap {
public:
    /// How much larger than the icon its collider is.
    static constexpr float ColliderScaleRate = 2.f;

    engine::Ref<GlobalComponent::Metro> MainMetro;

    void Select();
    void SetCurrent();
    void DisableSelected();
    /// Goes back to `IconImage`, whatever it is given.
    void SetNormalSprite(const engine::Sprite& sprite);
    void SetMetroSprite(const engine::Sprite& sprite);
    void MarckOnClick() override;

private:
    void DrawIcon() override;
};

}  // namespace KavoGame::MiniMap

namespace KavoGame::GlobalComponent {

/// A station, with a trigger at the foot of its stairs.
class Metro final : public engine::Component {
public:
    /// How far below the station the player must be on entering the trigger.
    static constexpr float MetroHight = -2.f;

    /// Where the player arrives.
    engine::Ref<engine::Object> EnterPoint;
    engine::Ref<CutsceneManager> MainEnterCutsceneManager, MainExitCutsceneManager;
    /// The first among its children, unless it is authored.
    engine::Ref<MiniMap::MetroMarkForMiniMap> MetroMark;

    /// `callback` runs when the player has walked in.
    void EnterInMetro(CutsceneManager::Callback callback);
    void ExitFromMetro();
    void ExitMetroCallback();

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A trigger below a station, at the top of its stairs: makes it the current one, and offers the way down.
class MetroEntrance final : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
};

/// On the panel of the metro's map, which pauses the game while it shows.
class MetroPanel final : public engine::Component {
public:
    /// How the destination pulses.
    struct AnimationSetup {
        float Scale = 2.f;
        engine::Color StartColor, EndColor;
        float timePerFrame = 2.f;
    };

    /// Empty until it has first been shown.
    static inline engine::Ref<MetroPanel> Instance;

    engine::Sprite MenuMapSprite, MetroMapSprite;
    /// The stations' `IconScale` at rest.
    float NormalScale = 20.f;
    engine::Ref<engine::Animator> MetroPaneleAnimator;
    engine::Ref<game::MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    /// Not for a dead player.
    void Open() const;
    /// Colours the stations.
    void CheckSelected() const;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Animate(engine::Ref<Metro> station);

    engine::Ref<MetroManager> manager;
    engine::Ref<Metro> animatedMetro;
    float timer = 0.f;
    engine::Ref<engine::Object> player;
};

/// Knows the stations, the one that the player is at, and the one that it wants to ride to.
class MetroManager final : public engine::Component {
public:
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7.f;  // metres
    static constexpr float SlowUpdateProcTime = 2.f;       // seconds

    /// Throws when the scene has none.
    static MetroManager& Instance();
    static bool Exists() { return static_cast<bool>(instance); }

    /// From the start of the walk in to the end of the walk out.
    bool InMetro = false;
    engine::Ref<Metro> CurrentMetro, TerminusMetro;
    engine::Ref<GlobalComponent::MetroPanel> MetroPanel;
    std::vector<engine::Ref<Metro>> Metros;

    void RegisterMetro(Metro& metro);
    void GetInMetro();
    void SetTerminus(engine::Ref<Metro> metro) { TerminusMetro = metro; }
    void TakeTheSubway();
    /// Walks out again where the player came in.
    void ExitMetro() { CurrentMetro->ExitFromMetro(); }
    /// The police lose a player who has one or two stars.
    void ChangePoliceRelationOnEnter() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }

    void Arrive() const;
    void HideButtonIfFarAway() const;

    static inline engine::Ref<MetroManager> instance;

    engine::Ref<engine::Object> player;
    SlowUpdateProc slowUpdate{[this] { HideButtonIfFarAway(); }, SlowUpdateProcTime};
    engine::Ref<engine::Object> getInButton;
};

}  // namespace KavoGame::GlobalComponent
