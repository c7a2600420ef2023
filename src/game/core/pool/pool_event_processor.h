#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent {

/// The callbacks that run just before a pooled object goes back. Each serves one take.
class PoolEventProcessor {
public:
    using PoolEvent = engine::Delegate<engine::Object&>;

    /// A method that is already registered on the same target is not added again.
    void AddBeforeReturnToPoolEvent(engine::Object& object, PoolEvent poolEvent);
    /// Runs them, the last registered first, and forgets them. One that throws is logged, and the rest still run.
    void InvokeBeforeReturnToPoolEvents(engine::Object& object);

private:
    // An emptied list stays, so that the object's next take allocates nothing.
    std::unordered_map<engine::Ref<engine::Object>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace KavoGame::GlobalComponent
