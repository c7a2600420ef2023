/*
 * Sorts the pick-up templates by kind once, on creation, and places pick-ups made from them on
 * request. The `Generate` methods look for a fitting template, then `PlacePickupTemplate` takes an
 * object from the pool, moves it and registers it. When it is taken, `OnTakedPickup` plays its
 * sound and moves it from the dropped set to the taken one, where it stays until it is placed
 * again.
 */
#include "game/world/pick_ups/pick_up_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/world/pick_ups/pick_up.h"
#include "game/world/quests/volumes.h"

namespace KavoGame::PickUps {
namespace {

using namespace engine;

/// The template of the first entry that `fits`, or an empty one.
template <class Kind>
Template FirstOf(const std::vector<std::pair<Ref<Kind>, Template>>& templates, auto fits) {
    for (const auto& [pickUp, each] : templates) {
        if (fits(*pickUp)) return each;
    }
    return {};
}

}  // namespace

void PickUpManager::OnCreate() {
    instance = this;
    // The component on the prototype decides the list, and a template of another kind is skipped.
    // One added to `Pickups` after this is not found by the `Generate` methods.
    for (const Template& each : Pickups) {
        const Object& prototype = each.Prototype();
        if (const Ref<BulletsPickup> bullets = prototype.Get<BulletsPickup>()) {
            bulletsPickupTemplates.emplace_back(bullets, each);
        } else if (const Ref<HealthPickup> pack = prototype.Get<HealthPickup>()) {
            healthPackTemplates.emplace_back(pack, each);
        } else if (const Ref<MoneyPickup> money = prototype.Get<MoneyPickup>()) {
            moneyPickupTemplates.emplace_back(money, each);
        }
    }
}

PickUpManager& PickUpManager::Instance() {
    // A manager made here has no templates, so its `Generate` methods throw.
    return instance ? *instance : CreateObject("PickUpManager").Add<PickUpManager>();
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    const Template money = FirstOf(moneyPickupTemplates, [](const MoneyPickup&) { return true; });
    if (!money) throw std::runtime_error("Pickup Money not assigned!");
    PlacePickupTemplate(money, position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, Shop::WeaponNameList bulletsType) {
    const Template bullets =
        FirstOf(bulletsPickupTemplates, [&](const BulletsPickup& each) { return each.BulletType == bulletsType; });
    if (!bullets)
        throw std::runtime_error(fmt::format("Pickup bullets for weapon {} not assigned!", NameOf(bulletsType)));
    PlacePickupTemplate(bullets, position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    constexpr std::array kSizes{HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large};
    // The draw comes before the search, because templates are compared with an actual size. Asking
    // for `Random` therefore needs a template for each of the three sizes, or some draws throw.
    const HealthPackType size = healthPackType == HealthPackType::Random ? Random().Pick(kSizes) : healthPackType;
    const Template pack =
        FirstOf(healthPackTemplates, [&](const HealthPickup& each) { return each.HealthPackType == size; });
    // The message names the size that was asked for, so a failed draw is reported as `Random`.
    if (!pack)
        throw std::runtime_error(fmt::format("Pickup for Helathpack type of {} not assigned!", NameOf(healthPackType)));
    PlacePickupTemplate(pack, position);
}

void PickUpManager::PlacePickupTemplate(const Template& pickUp, Vec3 position) {
    const Ref<PickUp> placed = GlobalComponent::PoolManager::Instance()->GetFromPool<PickUp>(pickUp);
    // With every pick-up of the pool lying about nothing more drops: else the kill that drops it would stop the game.
    if (!placed) return;
    placed->Self().SetPositionAndRotation(position, kNoRotation);
    RegisterPickup(*placed);
}

void PickUpManager::RegisterPickup(PickUp& pickUp) {
    dropedPickup.Add(pickUp);
    // The pool hands out returned objects again, so this one may still be in the taken set, and
    // `PickupWasTaked` would stay true for it.
    takedPickup.Remove(pickUp);
}

void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    PickupSound(pickUp);
    takedPickup.Add(pickUp);
    dropedPickup.Remove(pickUp);
}

void PickUpManager::PickupSound(PickUp& pickup) const {
    const auto play = [&](const Asset<SoundClip>& clip) {
        GlobalComponent::PointSoundManager::Instance()->PlayCustomClipAtPoint(pickup.Self().Position(), clip);
    };
    // The object's type picks the clip, and a pick-up of none of these four kinds makes no sound.
    if (pickup.As<MoneyPickup>()) play(moneyPickupSound);
    if (pickup.As<BulletsPickup>()) play(bulletsPickupSound);
    if (pickup.As<HealthPickup>()) play(healthPackPickupSound);
    if (pickup.As<QuestPickUp>()) play(questItemPickupSound);
}

}  // namespace KavoGame::PickUps
