#pragma once

#include <memory_resource>
#include <span>
#include <unordered_set>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/collide.h"
#include "engine/physics/internal/reports.h"
#include "engine/physics/internal/space.h"

class btRigidBody;

namespace engine::detail {

/// Two colliders that are near each other.
struct Pair {
    Proxy* a = nullptr;
    Proxy* b = nullptr;
    std::uint64_t key = 0;
    /// The sum of their moves when they were last compared.
    std::uint32_t seenMoves = 0;
    /// Whether the game has been told that they touch.
    bool isEntered = false;

    /// True once after either has moved.
    bool TakeMoved() { return std::exchange(seenMoves, a->moves + b->moves) != a->moves + b->moves; }
};

/// Two solid colliders, of which at least one can be pushed.
struct ContactPair : Pair {
    std::uint32_t seenJumps = 0;
    btPersistentManifold manifold{nullptr, nullptr, 0, kRange, BT_LARGE_FLOAT};

    /// Colliders that are this close, in metres, touch.
    static constexpr float kRange = 0.02f;

    bool IsTouching() const { return manifold.getNumContacts() > 0; }
    bool IsSimulated() const;
};

/// Keeps the pairs of colliders that may touch or overlap, and finds out which do.
class Pairs {
public:
    Pairs(Space& colliders, Reports& output) : space(colliders), reports(output) {}

    /// Drops the pairs that have parted or no longer concern each other, and adds those that have come near.
    void Update();
    void FindTouches();
    /// Appends the touches that the solver must keep apart. `scenery` stands in where a collider has no body.
    void PrepareSolving(btRigidBody& scenery, std::vector<btPersistentManifold*>& manifolds);
    /// Call it after solving.
    void ReportContacts();
    void ReportOverlaps();

    std::span<ContactPair> Contacts() { return contacts; }

private:
    template <class AnyPair, class Parted>
    void DropParted(std::vector<AnyPair>& pairs, Parted parted);
    void AddNewNeighbours();
    void FindTouches(ContactPair& pair);

    Space& space;
    Reports& reports;
    std::vector<ContactPair> contacts;
    std::vector<Pair> overlaps;
    std::pmr::unsynchronized_pool_resource keyMemory;
    std::pmr::unordered_set<std::uint64_t> keys{&keyMemory};
    std::vector<Pair> newPairs;
    std::vector<Gap> touches;
};

}  // namespace engine::detail
