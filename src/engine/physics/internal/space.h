#pragma once

#include <deque>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/proxy.h"

namespace engine::detail {

/// Every running collider, sorted by place. Scenery has a tree of its own, which is balanced once and never visited
/// for its own sake. The rest have roomy leaves, so that most moves change nothing in their tree.
class Space {
public:
    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void NoteStale(Proxy& proxy);
    /// Brings the stale proxies up to date.
    void Refresh();
    /// Makes the proxy's leaf cover where it will be after moving by `travel`.
    void Cover(Proxy& proxy, Vec3 travel);
    /// Lets removed proxies be used again. Call it when nothing names them any more.
    void Recycle();

    /// Calls `visit(a, b)` for at least the proxies whose leaves have come to overlap since the last call.
    template <class Visit>
    void VisitNewNeighbours(Visit visit);
    /// Calls `visit(proxy)` for at least those that reach into `region`.
    template <class Visit>
    void VisitRegion(const Bounds& region, Visit visit) const;
    /// Calls `visit(proxy)` for at least those that a box of half size `extent` meets on its way, roughly the nearest
    /// first. `visit` may shorten `length`.
    template <class Visit>
    void VisitPath(Vec3 origin, Vec3 direction, Vec3 extent, const float& length, Visit visit) const;

    static bool AreNeighbours(const Proxy& a, const Proxy& b) { return Intersect(a.leaf->volume, b.leaf->volume); }

private:
    struct Path {
        Vec3 origin;
        Vec3 direction;
        Vec3 inverseDirection;
        Vec3 extent;
        const float& length;

        // Axis by axis and in registers: it runs for every node that a query passes.
        bool Meets(const btDbvtVolume& volume) const {
            float entry = 0.f;
            float exit = length;
            for (int i = 0; i < 3; ++i) {
                const float a = (volume.Mins()[i] - extent[i] - origin[i]) * inverseDirection[i];
                const float b = (volume.Maxs()[i] + extent[i] - origin[i]) * inverseDirection[i];
                const float near = a < b ? a : b;
                const float far = a < b ? b : a;
                entry = entry < near ? near : entry;
                exit = far < exit ? far : exit;
            }
            return entry <= exit;
        }
    };

    static btDbvtVolume VolumeOf(const Bounds& b) { return btDbvtVolume::FromMM(ToBullet(b.min), ToBullet(b.max)); }
    static Proxy& ProxyOf(const btDbvtNode& leaf) { return *static_cast<Proxy*>(leaf.data); }
    template <class Visit>
    static void Descend(const btDbvtNode* node, const btDbvtVolume& volume, Visit& visit);
    template <class Visit>
    static void Descend(const btDbvtNode* node, const Path& path, Visit& visit);
    /// Of a node that the path is known to meet.
    template <class Visit>
    static void DescendMet(const btDbvtNode* node, const Path& path, Visit& visit);

    void Place(Proxy& proxy, bool wasChanged);
    void Unplace(Proxy& proxy);
    void Seek(Proxy& proxy);

    btDbvt scenery;
    btDbvt movers;
    int unbalancedScenery = 0;
    std::uint32_t nextSerial = 0;
    std::deque<Proxy> proxies;
    std::vector<Proxy*> stale;
    std::vector<Proxy*> seeking;
    std::vector<Proxy*> removed;
    std::vector<Proxy*> spare;
};

template <class Visit>
void Space::VisitNewNeighbours(Visit visit) {
    for (Proxy* proxy : seeking) {
        proxy->isSeeking = false;
        if (!proxy->IsPlaced()) continue;
        auto withProxy = [&](Proxy& other) {
            if (&other != proxy) visit(*proxy, other);
        };
        if (!proxy->isScenery) Descend(scenery.m_root, proxy->leaf->volume, withProxy);
        Descend(movers.m_root, proxy->leaf->volume, withProxy);
    }
    seeking.clear();
}

template <class Visit>
void Space::VisitRegion(const Bounds& region, Visit visit) const {
    for (const btDbvt* tree : {&scenery, &movers}) Descend(tree->m_root, VolumeOf(region), visit);
}

template <class Visit>
void Space::VisitPath(Vec3 origin, Vec3 direction, Vec3 extent, const float& length, Visit visit) const {
    constexpr float kHuge = 1e20f;    // unlike infinity, it can be multiplied by 0
    constexpr float kSlack = 0.001f;  // m, for a ray that runs exactly along the side of a leaf
    const Path path{origin, direction, glm::clamp(1.f / direction, -kHuge, kHuge), extent + kSlack, length};
    for (const btDbvt* tree : {&scenery, &movers}) Descend(tree->m_root, path, visit);
}

template <class Visit>
void Space::Descend(const btDbvtNode* node, const btDbvtVolume& volume, Visit& visit) {
    for (; node && Intersect(node->volume, volume); node = node->childs[1]) {
        if (node->isleaf()) return visit(ProxyOf(*node));
        Descend(node->childs[0], volume, visit);
    }
}

template <class Visit>
void Space::Descend(const btDbvtNode* node, const Path& path, Visit& visit) {
    if (node && path.Meets(node->volume)) DescendMet(node, path, visit);
}

// Which child is nearer matters only when the path meets both, and the farther one is tested again only if `visit`
// has shortened the path meanwhile: that visits the same leaves in the same order as testing each child in turn.
template <class Visit>
void Space::DescendMet(const btDbvtNode* node, const Path& path, Visit& visit) {
    while (!node->isleaf()) {
        const btDbvtNode* const first = node->childs[0];
        const btDbvtNode* const second = node->childs[1];
        const bool meetsFirst = path.Meets(first->volume);
        const bool meetsSecond = path.Meets(second->volume);
        if (meetsFirst != meetsSecond) {
            node = meetsFirst ? first : second;
            continue;
        }
        if (!meetsFirst) return;
        const btVector3 towardsSecond = second->volume.Center() - first->volume.Center();
        const bool isSecondNearer = Dot(FromBullet(towardsSecond), path.direction) < 0.f;
        const float length = path.length;
        DescendMet(isSecondNearer ? second : first, path, visit);
        node = isSecondNearer ? first : second;
        if (path.length != length && !path.Meets(node->volume)) return;
    }
    visit(ProxyOf(*node));
}

}  // namespace engine::detail
