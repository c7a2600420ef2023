#pragma once

namespace content::city {

/// The sound of the streets, and the zones in which that of a park, the water, a yard or the metro takes its place. The
/// scene needs the player and its services.
void AddAmbience();

}  // namespace content::city
