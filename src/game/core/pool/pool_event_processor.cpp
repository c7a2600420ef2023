/*
 * Keeps a list of callbacks for each object and runs it backwards when the object is about to
 * return. The list is emptied afterwards, so the next taker has to register its own.
 */
#include "game/core/pool/pool_event_processor.h"

#include <algorithm>

#include "engine/base/log.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Object& object, PoolEvent poolEvent) {
    std::vector<PoolEvent>& callbacks = beforeReturnToPoolEvent[object];
    if (std::ranges::find(callbacks, poolEvent) == callbacks.end()) callbacks.push_back(std::move(poolEvent));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Object& object) {
    const auto found = beforeReturnToPoolEvent.find(object);
    if (found == beforeReturnToPoolEvent.end()) return;

    // The reference holds even if a callback registers one for another object, because an
    // `unordered_map` keeps its elements in place when it rehashes.
    std::vector<PoolEvent>& callbacks = found->second;
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        const PoolEvent callback =
            callbacks[callbacks.size() - 1 - i];  // a copy, because the call may make the list grow
        if (!callback) continue;
        try {
            callback(object);
        } catch (const std::exception& failure) {
            log::Error("{}\nin a before-return callback of {}", failure.what(), object.Path());
        }
    }
    callbacks.clear();
}

}  // namespace KavoGame::GlobalComponent
