/*
 * Tools for testing: a panel of cheats, a frame rate readout and a key that sends an agent to a
 * point. The cheats work on references that OnStart collects, so it must have run before a button
 * is pressed. The readout counts frames in OnFrame and draws the last finished average in
 * OnDebugGui; both do nothing while DebugMode is off.
 */
#include "game/world/development_aids.h"

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/host/platform.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/navigation/agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "game/world/map/mini_map.h"
#include "game/world/quests/qwest_manager.h"
#include "game/world/shop/player_store_profile.h"

using namespace engine;

namespace KavoGame::Character::Cheats {

void CheatManager::OnCreate() {
    cheatPanel->SetActive(platform::IsDevelopmentBuild());
}

void CheatManager::OnStart() {
    player = PlayerInteractionsManager::ScenePlayer();
    profile = player->Self().Get<Shop::PlayerStoreProfile>();
    miniMap = MiniMap::MiniMap::Instance();
}

void CheatManager::AddExperience() const {
    player->stats.AddExperience(static_cast<float>(expForAdd));
}

void CheatManager::AddHealth() const {
    player->Health.Setup(static_cast<float>(healthForAdd), static_cast<float>(healthForAdd));
}

void CheatManager::ResetStamina() const {
    player->stats.stamina.Setup();
}

void CheatManager::AddMoney() const {
    player->stats.ChangeMoney(moneyForAdd);
}

void CheatManager::GetWeapon() const {
    // Goes through the enumeration itself, so a weapon added there is unlocked without a change
    // here.
    for (const auto& [weapon, name] : kMembersOf<Shop::WeaponNameList>) {
        if (weapon != Shop::WeaponNameList::None) profile->ChangeWeaponStatus(name, true);
    }
    for (const Ref<Weapon::Weapon>& weapon : player->Self().Get<Weapon::WeaponController>()->Weapons) {
        // Weapons that are not ranged fail the cast and are passed over.
        if (auto* firearm = weapon->As<Weapon::RangedWeapon>()) firearm->IsFiniteAmmo = false;
    }
}

void CheatManager::CompleteTask() const {
    const auto quest = GlobalComponent::Qwest::QwestManager::Instance().MarkedQwest;
    if (!quest) return log::Info("no marked qwest");
    // Moves straight on to the next task, without testing here whether the current one has been
    // fulfilled.
    quest->MoveToTask(quest->GetCurrentTask()->NextTask);
}

void CheatManager::Teleport() const {
    // The ray starts this far above the mark, so that ground higher than the mark is still found.
    // Whatever lies above the start is missed.
    constexpr float kAbove = 1000.f;
    const Ray down{miniMap->UserMark->Position() + kUp * kAbove, kDown};
    // Without leaving out the lid over the world, the player would be put on top of the sky.
    const std::optional<physics::Hit> ground = physics::CastRay(down, kInfinity, ~LayerMask::Of({layers::kBoundary}));
    if (!ground) return;
    player->Self().SetPosition(ground->point);
    // Without it, the player's guard against passing through walls would pull the player back to the old place.
    player->dontGoThroughThings->SetPrevPostion(ground->point);
}

}  // namespace KavoGame::Character::Cheats

namespace game {

void DebugController::OnFrame() {
    if (!DebugMode) return;
    _timeFps += time::RealDelta();
    ++_framesCount;
    // An average over slightly more than a second of real time: 61 frames in 1.02 seconds give
    // 59.8. Both counters then start again from zero. Until the first span is over, the rate shows
    // as 0.
    if (_timeFps > 1.f) _fps = std::exchange(_framesCount, 0.f) / std::exchange(_timeFps, 0.f);
}

void DebugController::OnDebugGui() {
    constexpr float kDotsPerInchAtDensityOne = 96.f;
    if (!DebugMode) return;
    // The long form rounds halves away from zero, and the short one to the even neighbour.
    const auto rounded = [](float value, float places) {
        // With two places 0.125 becomes 12.5, then 13, then 0.13; formatting alone would print
        // 0.12.
        const float scale = std::pow(10.f, places);
        return std::round(value * scale) / scale;
    };
    const std::string text =
        AdvancedMode ? fmt::format("{:.0f} fps \n XInput: {:.2f} \n YInput: {:.2f} \nScreen: {}x{} DPI: {:.0f}",
                                   rounded(_fps, 0), rounded(virtual_input::Axis("Horizontal"), 2),
                                   rounded(virtual_input::Axis("Vertical"), 2), screen::Width(), screen::Height(),
                                   rounded(screen::Density() * kDotsPerInchAtDensityOne, 0))
                     : fmt::format("{}", static_cast<long>(std::nearbyint(_fps)));
    gui::DrawText(Rect::FromSize({}, Vec2{screen::Width(), screen::Height() * 2 / 100}), text,
                  {.size = 20.f, .color = {0.f, 0.f, 0.5f, 1.f}});
}

void DemoAutoAttack::OnFrame() {
    // The position is read at the key press, so a destination that moves later needs another
    // press.
    if (input::WasPressed(Key::Space)) navMesh->SetDestination(destination->Position());
}

}  // namespace game
