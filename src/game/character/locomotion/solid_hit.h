#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/object.h"

namespace KavoGame::Character {

/// The nearest of `hits` that is neither a trigger nor a part of `asker`.
inline std::optional<engine::physics::Hit> FirstSolid(const engine::physics::Hits& hits, const engine::Object& asker) {
    for (const engine::physics::Hit& hit : hits) {
        if (!hit.collider->IsTrigger() && !hit.object->IsInside(asker)) return hit;
    }
    return std::nullopt;
}

}  // namespace KavoGame::Character
