#pragma once

#include "content/screens/city/city_hud.h"

namespace KavoGame::Shop {
class ShopManager;
}

namespace content::screens {

/// The panel of `shop`, which leaves the middle of the screen to the stand. Returns the hidden button that opens it.
engine::Object& AddShopScreen(const CityHud& hud, KavoGame::Shop::ShopManager& shop);

}  // namespace content::screens
