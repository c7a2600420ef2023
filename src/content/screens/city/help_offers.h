#pragma once

namespace content::screens {

/// The `HelpfullIntegrationManager` with every kind of help, and its panel on a canvas in front of the HUD.
void AddHelpOffers();

}  // namespace content::screens
