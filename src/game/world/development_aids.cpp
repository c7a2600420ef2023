#include "game/world/development_aids.h"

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

namespace {

CharacterController::Player& ThePlayer() {
    return *PlayerInteractionsManager::ScenePlayer();
}

}  // namespace

void CheatManager::OnCreate() {
    cheatPanel->SetActive(platform::IsDevelopmentBuild());
}

void CheatManager::AddExperience() const {
    ThePlayer().stats.AddExperience(static_cast<float>(expForAdd));
}

void CheatManager::AddHealth() const {
    ThePlayer().Health.Setup(static_cast<float>(healthForAdd), static_cast<float>(healthForAdd));
}

void CheatManager::ResetStamina() const {
    ThePlayer().stats.stamina.Setup();
}

void CheatManager::AddMoney() const {
    ThePlayer().stats.ChangeMoney(moneyForAdd);
}

void CheatManager::GetWeapon() const {
    for (const auto& [weapon, name] : kMembersOf<Shop::WeaponNameList>) {
        if (weapon != Shop::WeaponNameList::None) Shop::PlayerStoreProfile::Instance().ChangeWeaponStatus(name, true);
    }
    for (const Ref<Weapon::Weapon>& weapon : ThePlayer().Self().Get<Weapon::WeaponController>()->Weapons) {
        if (auto* firearm = weapon->As<Weapon::RangedWeapon>()) firearm->IsFiniteAmmo = false;
    }
}

void CheatManager::CompleteTask() const {
    const auto quest = GlobalComponent::Qwest::QwestManager::Instance().MarkedQwest;
    if (!quest) return log::Info("no marked qwest");
    quest->MoveToTask(quest->GetCurrentTask()->NextTask);
}

void CheatManager::Teleport() const {
    constexpr float kAbove = 1000.f;
    const Ray down{MiniMap::MiniMap::Instance().UserMark->Position() + kUp * kAbove, kDown};
    for (const physics::Hit& hit : physics::CastRayThrough(down)) {
        if (hit.collider->IsTrigger() || hit.object->Layer() == layers::Named(MiniMap::MiniMap::MiniMapLayerName))
            continue;
        ThePlayer().Self().SetPosition(hit.point);
        return ThePlayer().dontGoThroughThings->SetPrevPostion(hit.point);
    }
}

}  // namespace KavoGame::Character::Cheats

namespace game {

void DebugController::OnFrame() {
    if (!DebugMode) return;
    _timeFps += time::RealDelta();
    ++_framesCount;
    if (_timeFps > 1.f) _fps = std::exchange(_framesCount, 0.f) / std::exchange(_timeFps, 0.f);
}

void DebugController::OnDebugGui() {
    constexpr float kDotsPerInchAtDensityOne = 96.f;
    if (!DebugMode) return;
    const std::string text =
        AdvancedMode ? fmt::format("{:.0f} fps \n XInput: {:.2f} \n YInput: {:.2f} \nScreen: {}x{} DPI: {:.0f}", _fps,
                                   virtual_input::Axis("Horizontal"), virtual_input::Axis("Vertical"), screen::Width(),
                                   screen::Height(), screen::Density() * kDotsPerInchAtDensityOne)
                     : fmt::format("{:.0f}", _fps);
    gui::DrawText(Rect::FromSize({}, Vec2{screen::Width(), screen::Height() * 2 / 100}), text,
                  {.size = 20.f, .color = {0.f, 0.f, 0.5f, 1.f}});
}

void DemoAutoAttack::OnFrame() {
    if (input::WasPressed(Key::Space)) navMesh->SetDestination(destination->Position());
}

}  // namespace game
