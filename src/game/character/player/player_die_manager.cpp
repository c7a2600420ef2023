/*
 * Plays the player's death as one coroutine, started by OnPlayerDie: the screen goes black, the
 * player is revived and moved behind it, a message is typed and erased, and the picture and the
 * controls come back. The fades keep their progress in the alpha of the black image itself. One
 * flag spans the run, so a death in the meantime starts nothing and is picked up by the check at
 * the end.
 */
#include "game/character/player/player_die_manager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/world/quests/quest_events.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;

/// The beginnings of `text`, from none of it to all of it, each a whole UTF-8 letter longer than the one before.
std::vector<std::string> Beginnings(const std::string& text) {
    // The loop includes length == size(), where text[length] reads as '\0' and not as a
    // continuation byte, so the whole text is pushed too. "aé" has three bytes: lengths 0, 1 and 3
    // are kept, and 2 would cut the é.
    std::vector<std::string> beginnings;
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const bool splitsLetter = (text[length] & 0xC0) == 0x80;
        if (!splitsLetter) beginnings.push_back(text.substr(0, length));
    }
    return beginnings;
}

void CalmThePolice() {
    FactionsManager& factions = FactionsManager::Instance();
    factions.ChangePlayerRelations(Faction::Police, Relations::Neutral);
    factions.ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

}  // namespace

PlayerDieManager& PlayerDieManager::Instance() {
    if (!instance) throw std::logic_error("PlayerDieManager is not initialized");
    return *instance;
}

void PlayerDieManager::OnStart() {
    player = PlayerInteractionsManager::ScenePlayer();
}

void PlayerDieManager::OnPlayerDie() {
    if (std::exchange(deadEventTriggered, true)) return;
    ResetPanel();
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    CalmThePolice();
    Run(PlayDeath());
}

void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->color = kTransparent;
    Links.DeadMessageText->SetValue("");
}

Routine PlayerDieManager::PlayDeath() {
    const Ref<Animator> previousPanel = Links.MenuManager->GetCurrentPanel();
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    co_await FadeIn();
    // Comes before the revival, which moves the player: the streets are cleared around the body,
    // not around the hospital.
    Extras::EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(player->Self().Position(), ClearAroundRadius);
    RessurectPlayer();
    co_await TypeAndErase();
    co_await FadeOut();
    Links.MenuManager->OpenPanel(previousPanel);
    GlobalComponent::Controls::SetControlsByVehicle(Vehicle::VehicleType::OnFoot);
    co_await Seconds(DeadEventDelay);

    GlobalComponent::Qwest::Events().PlayerDeadEvent();
    // Lowered before the check, or OnPlayerDie would return at its guard.
    deadEventTriggered = false;
    // One who died again while this played would otherwise lie dead for good.
    if (player->Dead) OnPlayerDie();
}

Routine PlayerDieManager::FadeIn() {
    // The step is per frame, not per second: 0.1 up to a level of 1 takes about ten frames.
    while (Links.BlackScreen->color.a < BlackScreenLevel) {
        Darken(FadeSpeed);
        co_await EndOfFrame();
    }
}

Routine PlayerDieManager::FadeOut() {
    while (Links.BlackScreen->color.a > 0.f) {
        Darken(-2.f * FadeSpeed);
        co_await EndOfFrame();
    }
}

void PlayerDieManager::Darken(float opacityStep) {
    Links.BlackScreen->color = kBlack.WithAlpha(Links.BlackScreen->color.a + opacityStep);
}

Routine PlayerDieManager::TypeAndErase() {
    const std::vector<std::string> stages = Beginnings(DeadMessage);
    // Stage 0 is the empty text that ResetPanel has already set. "Hi" is typed as "H", "Hi" and
    // erased as "H", "", which takes 0.4 + 1 + 0.2 seconds with the default delays.
    for (std::size_t letters = 1; letters < stages.size(); ++letters) {
        Links.DeadMessageText->SetValue(stages[letters]);
        co_await Seconds(TextTypingDelay);
    }
    co_await Seconds(WaitingTime);
    for (std::size_t letters = stages.size() - 1; letters > 0; --letters) {
        Links.DeadMessageText->SetValue(stages[letters - 1]);
        co_await Seconds(TextTypingDelay / 2.f);
    }
}

void PlayerDieManager::RessurectPlayer() {
    player->Resurrect();
    // Water is asked first, so its victim goes to a port for free even if the police struck last.
    // Both facts are read after Resurrect, which has to leave them standing.
    if (player->LastDamageType == DamageType::Water) {
        player->LostCurrentWeapon();
        Discharge(NearestPort(), 0);
    } else if (player->LastHitOwner && player->LastHitOwner->Faction == Faction::Police) {
        player->LostCurrentWeapon();
        Discharge(*PoliceRessurectPoint, PoliceRessurectCost);
    } else {
        Discharge(*HospitalRessurectPoint, HospitalRessurectCost);
    }
}

Object& PlayerDieManager::NearestPort() const {
    if (Ports.empty()) throw std::logic_error("PlayerDieManager has no port");
    const Vec3 body = player->Self().Position();
    // Nearest to where the body lies, as Discharge moves it only afterwards. Squares keep the
    // order: 30 and 40 metres compare as 900 and 1600.
    return *std::ranges::min(Ports, {}, [body](Ref<Object> port) { return DistanceSquared(port->Position(), body); });
}

void PlayerDieManager::Discharge(const Object& point, int fee) {
    // Given the same point as the move below, so that the place of death does not remain as the
    // previous position.
    player->dontGoThroughThings->SetPrevPostion(point.Position());
    player->Self().SetPositionAndRotation(point.Position(), point.Rotation());
    player->ChangeMoney(-fee);
}

Template PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    // The first entry for a kind of damage wins over later ones.
    const auto found = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    return found != RagdolChangers.end() ? found->ChangedRagdoll : Template{};
}

}  // namespace KavoGame::Character::CharacterController
