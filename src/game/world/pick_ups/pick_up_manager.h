#pragma once

#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "game/core/profile/profile_names.h"
#include "game/core/ref_set.h"

namespace engine {
class SoundClip;
}

namespace KavoGame::PickUps {

class PickUp;
class MoneyPickup;
class BulletsPickup;
class HealthPickup;

/// Places pick-ups from the pool, plays their sounds, and remembers which have been taken.
class PickUpManager final : public engine::Component {
public:
    /// `Random` is only for asking.
    enum class HealthPackType { Random = -1, Small, Medium, Large };

    /// What a money pick-up holds; both ends are included.
    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;

    /// An empty one is made in a scene that has none.
    static PickUpManager& Instance();

    /// Of several that fit, the first is used.
    std::vector<engine::Template> Pickups;
    engine::Asset<engine::SoundClip> moneyPickupSound;
    engine::Asset<engine::SoundClip> bulletsPickupSound;
    engine::Asset<engine::SoundClip> healthPackPickupSound;
    engine::Asset<engine::SoundClip> questItemPickupSound;

    // Each throws when no template fits, and places nothing when that template's pool is used up.
    void GenerateMoneyOnPoint(engine::Vec3 position);
    void GenerateBulletsOnPoint(engine::Vec3 position, Shop::WeaponNameList bulletsType);
    void GenerateHealthPackOnPoint(engine::Vec3 position, HealthPackType healthPackType);

    void RegisterPickup(PickUp& pickUp);
    void OnTakedPickup(PickUp& pickUp);
    /// Until it is placed again.
    bool PickupWasTaked(engine::Ref<PickUp> pickUp) const { return takedPickup.Contains(pickUp); }
    void PickupSound(PickUp& pickup) const;

private:
    template <class Kind>
    using Templates = std::vector<std::pair<engine::Ref<Kind>, engine::Template>>;

    void OnCreate() override;
    void PlacePickupTemplate(const engine::Template& pickUp, engine::Vec3 position);

    static inline engine::Ref<PickUpManager> instance;
    // Of `Pickups`, by kind and in their order.
    Templates<MoneyPickup> moneyPickupTemplates;
    Templates<BulletsPickup> bulletsPickupTemplates;
    Templates<HealthPickup> healthPackTemplates;
    game::RefSet<PickUp> dropedPickup;
    game::RefSet<PickUp> takedPickup;
};

}  // namespace KavoGame::PickUps
