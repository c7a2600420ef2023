#pragma once

#include "engine/scene/object.h"

namespace game {

/// Points each of `parts` that is empty at the first such component at or below `object`.
template <class... T>
void FindMissing(engine::Object& object, engine::Ref<T>&... parts) {
    ((parts = parts ? parts : object.GetInChildren<T>()), ...);
}

}  // namespace game
