#pragma once

namespace content::screens {

/// The game's own two full-screen ads, hidden, on a canvas that lasts for the whole run.
void AddHouseAds();

}  // namespace content::screens
