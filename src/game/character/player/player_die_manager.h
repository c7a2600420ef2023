#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/character/hit_entity.h"

namespace engine {
class Animator;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {
class MenuPanelManager;
}

namespace KavoGame::Character::CharacterController {

class Player;

/// Plays the player's death in the city. Behind a black screen it clears the streets, brings the player back to life at
/// a hospital, a police station or a port, and takes the fee.
class PlayerDieManager final : public engine::Component {
public:
    /// Seconds from the picture's return to the end of the sequence.
    static constexpr float DeadEventDelay = 2.f;
    static constexpr float ClearAroundRadius = 160.f;

    struct UILinks {
        engine::Ref<game::MenuPanelManager> MenuManager;
        engine::Ref<engine::Animator> DeadPanel;
        engine::Ref<engine::ui::Image> BlackScreen;
        engine::Ref<engine::ui::Text> DeadMessageText;
    };

    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        engine::Template ChangedRagdoll;
    };

    /// The last that was created. Throws when there is none.
    static PlayerDieManager& Instance();
    /// In a scene without one, a dead player lies until the input asks for a reset.
    static bool Exists() { return static_cast<bool>(instance); }

    UILinks Links;
    /// The opacity to fade to, and what each frame adds to it. Fading out is twice as fast.
    float BlackScreenLevel = 1.f;
    float FadeSpeed = 0.1f;
    std::string DeadMessage;
    /// Seconds for each letter, and for which the whole message stays. Erasing is twice as fast.
    float TextTypingDelay = 0.2f;
    float WaitingTime = 1.f;

    int HospitalRessurectCost = 500;
    engine::Ref<engine::Object> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    engine::Ref<engine::Object> PoliceRessurectPoint;
    /// At least one. Being fished out of the water is free.
    std::vector<engine::Ref<engine::Object>> Ports;
    std::vector<RagdolChanger> RagdolChangers;

    /// Starts the sequence. A death while it runs gets its own when it has ended.
    void OnPlayerDie();
    void ResetPanel();
    /// The water and the police also take the weapon in hand.
    void RessurectPlayer();
    /// Empty when there is none for that kind of damage.
    engine::Template GetSpecificRagdoll(DamageType lastDamageType) const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    engine::Routine PlayDeath();
    engine::Routine FadeIn();
    engine::Routine TypeAndErase();
    engine::Routine FadeOut();
    void Darken(float opacityStep);
    engine::Object& NearestPort() const;
    void Discharge(const engine::Object& point, int fee);

    static inline engine::Ref<PlayerDieManager> instance;

    engine::Ref<Player> player;
    bool deadEventTriggered = false;  // the sequence is running
};

}  // namespace KavoGame::Character::CharacterController
