/*
 * Shows the small mission pieces side by side as one exhibit, and the zones and the skeleton
 * singly.
 */
#include "content/scenes/gallery/exhibits.h"
#include "content/templates/mission/pieces.h"

namespace content::gallery {

using namespace mission;

Exhibits MissionPieces() {
    return {Row("Mission pieces", {Money(), Bitcoin(), HealthBox(), HealthKit(), Barrel(), LostChild(), BreakableBox()},
                1.6f),
            Zone(), FireZone(), BurntSkeleton()};
}

}  // namespace content::gallery
