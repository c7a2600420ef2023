#pragma once

#include "content/art/kit/model.h"
#include "engine/scene/template.h"
#include "game/world/pick_ups/pick_up_manager.h"

namespace content::templates {

engine::Template MoneyPickUp();
engine::Template HealthPickUp(KavoGame::PickUps::PickUpManager::HealthPackType size);
engine::Template BulletsPickUp(KavoGame::Shop::WeaponNameList weapon);

/// The `PickUpManager`, with money, the health packs, and ammunition for every firearm.
engine::Template PickUps();

/// Gives a pick-up of any kind its trigger and its spinning model. Those of one `look` share their mesh.
void DressPickUp(KavoGame::PickUps::PickUp& pickUp, engine::Symbol look, Model (*model)(), float scale = 1.f);

}  // namespace content::templates
