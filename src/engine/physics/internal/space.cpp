/*
 * Holds a proxy for each collider in one of two bounding-volume trees, for scenery or for movers.
 * Changes are only queued at first; Refresh works the queue off and places the proxies anew. A
 * proxy with a new or enlarged leaf is queued again, for VisitNewNeighbours to find what it now
 * overlaps.
 */
#include "engine/physics/internal/space.h"

#include "engine/physics/internal/checks.h"

namespace engine::detail {
namespace {

constexpr float kLeastRoom = 0.03f;  // m around a mover: more than the range of a contact
constexpr float kRoom = 0.25f;       // m that a new leaf leaves around it
constexpr float kStepsAhead = 4.f;   // for which a new leaf covers its travel

Bounds Swept(Bounds bounds, Vec3 travel) {
    bounds.Include(Bounds{bounds.min + travel, bounds.max + travel});
    return bounds;
}

}  // namespace

Proxy& Space::Add(Collider& collider) {
    if (spare.empty()) spare.push_back(&proxies.emplace_back());
    Proxy& proxy = *spare.back();
    spare.pop_back();
    proxy = {.collider = &collider, .serial = nextSerial++};
    NoteStale(proxy);
    return proxy;
}

// The proxy may still be queued as stale or seeking; without collider and leaf, both passes skip
// it. It becomes spare only in Recycle, so old pointers cannot meanwhile name another collider.
void Space::Remove(Proxy& proxy) {
    Unplace(proxy);
    proxy.JoinBody(nullptr);
    proxy.collider = nullptr;
    removed.push_back(&proxy);
}

void Space::Recycle() {
    spare.insert(spare.end(), removed.begin(), removed.end());
    removed.clear();
}

void Space::NoteStale(Proxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
}

void Space::Refresh() {
    for (Proxy* proxy : stale) {
        proxy->isStale = false;
        const bool wasChanged = proxy->isChanged;
        if (proxy->collider && proxy->Refresh()) Place(*proxy, wasChanged);
    }
    stale.clear();

    // Scenery arrives street by street, which grows a lopsided tree.
    constexpr int kFewLeaves = 8;
    // With 100 leaves, this takes 51 insertions since the last balancing.
    if (unbalancedScenery > std::max(kFewLeaves, scenery.m_leaves / 2)) {
        scenery.optimizeTopDown(kFewLeaves);
        unbalancedScenery = 0;
    }
}

void Space::Place(Proxy& proxy, bool wasChanged) {
    if (!Accepts(*proxy.collider, "a collider with a size", proxy.shape.IsUsable())) return Unplace(proxy);

    if (proxy.IsPlaced() && !proxy.isScenery) {
        Cover(proxy, kZero);
        if (wasChanged) Seek(proxy);
        return;
    }
    // Scenery that stirs once is likely to stir again.
    const bool isScenery = !proxy.IsPlaced() && !proxy.body && !proxy.isTrigger;
    // Must come before isScenery is set, because the old value tells which tree holds the leaf.
    Unplace(proxy);
    proxy.isScenery = isScenery;
    proxy.leaf = isScenery ? scenery.insert(VolumeOf(proxy.bounds), &proxy)
                           : movers.insert(VolumeOf(proxy.bounds.Grown(kRoom)), &proxy);
    if (isScenery) ++unbalancedScenery;
    Seek(proxy);
}

void Space::Unplace(Proxy& proxy) {
    if (proxy.IsPlaced()) (proxy.isScenery ? scenery : movers).remove(std::exchange(proxy.leaf, nullptr));
}

// The proxy must be a placed mover. At 0.1 m a step, a new leaf reaches 0.65 m ahead while a step
// needs 0.13 m, so the next five steps leave the tree alone.
void Space::Cover(Proxy& proxy, Vec3 travel) {
    if (proxy.leaf->volume.Contain(VolumeOf(Swept(proxy.bounds, travel).Grown(kLeastRoom)))) return;
    btDbvtVolume volume = VolumeOf(Swept(proxy.bounds, travel * kStepsAhead).Grown(kRoom));
    movers.update(proxy.leaf, volume);
    Seek(proxy);
}

void Space::Seek(Proxy& proxy) {
    if (!std::exchange(proxy.isSeeking, true)) seeking.push_back(&proxy);
}

}  // namespace engine::detail
