/*
 * Builds the templates of what can be picked up, and of the manager that holds them. Each pick-up
 * adds its own component, fills in its fields and passes it to `DressPickUp`, which gives it a
 * trigger, a model and a glint. `PickUps` then lists the templates in the manager: money, the
 * three health packs, and ammunition for the firearms in the arsenal.
 */
#include "content/templates/pick_ups.h"

#include "content/art/effects/effects.h"
#include "content/art/props/supplies.h"
#include "content/layers.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/pick_ups/pick_up.h"

namespace content::templates {

using namespace engine;
using namespace KavoGame::PickUps;
using KavoGame::Shop::WeaponNameList;
using Size = PickUpManager::HealthPackType;

// A different `model` needs a different `look`, or it would get the mesh that is already kept
// under that name. `scale` belongs to the object and not to the mesh, so health packs of all sizes
// can share one.
void DressPickUp(PickUp& pickUp, Symbol look, Model (*model)(), float scale) {
    constexpr Vec3 kMiddle = kUp * 0.7f;
    Object& root = pickUp.Self().SetLayer(layer::kIgnoredByRays);
    root.Add<SphereCollider>(0.3f, kMiddle).SetTrigger(true);
    // The pivot sits at the model's middle, so that it turns on the spot while the root and its
    // trigger stay still.
    pickUp.RotateCenter = root.AddChild("RotateCenter", kMiddle).SetLocalScale(Vec3{scale});
    // The inner lambda copies `model` because the mesh is built later, when this call and its
    // parameters may be gone. The outer one may capture by reference.
    pickUp.RotateCenter->Add<MeshRenderer>(
        Cached(look, [&] { return MakeMeshLater([model] { return model().Build(); }); }),
        Cached([] { return MakeMaterial({.name = "PickUp"}); }));
    Place(effects::Glint(), root).SetLocalPosition(kMiddle);
}

Template MoneyPickUp() {
    return {"MoneyPickup", [](Object& root) { DressPickUp(root.Add<MoneyPickup>(), "Money", supplies::Banknotes); }};
}

Template HealthPickUp(Size size) {
    return {std::string{NameOf(size)} + "HealthPickup", [size](Object& root) {
                auto& pack = root.Add<HealthPickup>();
                pack.HealthPackType = size;
                // Each step of the enum adds a quarter: a value of 0 gives 0.75, and 2 gives 1.25.
                // Reordering the enum would change the sizes.
                DressPickUp(pack, "Health", supplies::FirstAidKit, 0.75f + 0.25f * static_cast<float>(size));
            }};
}

Template BulletsPickUp(WeaponNameList weapon) {
    return {std::string{NameOf(weapon)} + "BulletsPickup", [weapon](Object& root) {
                auto& bullets = root.Add<BulletsPickup>();
                bullets.BulletType = weapon;
                DressPickUp(bullets, "Bullets", supplies::Ammunition);
            }};
}

Template PickUps() {
    return {"PickUpManager", [](Object& root) {
                auto& manager = root.Add<PickUpManager>();
                manager.Pickups = {MoneyPickUp(), HealthPickUp(Size::Small), HealthPickUp(Size::Medium),
                                   HealthPickUp(Size::Large)};
                for (const weapons::WeaponKind& kind : weapons::Arsenal()) {
                    // Weapons with any other kind of use take no ammunition, so they get no
                    // pick-up. A new firearm in the arsenal gets one without a change here.
                    if (std::holds_alternative<weapons::Firearm>(kind.use))
                        manager.Pickups.push_back(BulletsPickUp(kind.name));
                }
                manager.moneyPickupSound = ClipOf(Sound::MoneyPickUp);
                manager.bulletsPickupSound = ClipOf(Sound::AmmoPickUp);
                manager.healthPackPickupSound = ClipOf(Sound::HealthPickUp);
                manager.questItemPickupSound = ClipOf(Sound::ItemPickUp);
            }};
}

}  // namespace content::templates
