/*
 * Takes neighbouring proxies from Space, decides whether they collide or merely overlap, and turns
 * the outcome into solver input and reports. Update comes first, as it drops the pairs whose
 * proxies have lost their place or changed their relation. A contact then passes through
 * FindTouches, which fills its manifold, PrepareSolving, which hands that manifold to Bullet, and
 * ReportContacts, which passes on the solved impulses. Overlaps have no manifold and are tested in
 * ReportOverlaps. The set of keys mirrors the pairs kept, so that none is kept twice.
 */
#include "engine/physics/internal/pairs.h"

#include <algorithm>

#include "engine/physics/internal/body_state.h"

namespace engine::detail {
namespace {

enum class Relation { None, Contact, Overlap };

/// A kinematic passenger would shove what carries it, for ever.
bool IsTiedTo(const BodyState& body, const BodyState& other) {
    // Both facts are stored on one side only, the carrier with the passenger and the joint with
    // its own body, so RelationOf asks twice with the bodies exchanged.
    return (body.isKinematic && body.carrier == &other) || std::ranges::count(body.jointedTo, &other) > 0;
}

Relation RelationOf(const Proxy& a, const Proxy& b) {
    // Without the null test, two colliders that have no body would count as parts of one body, and
    // a trigger among them would notice nothing.
    if (!a.Meets(b) || (a.body && a.body == b.body)) return Relation::None;
    // This stands before the tests for dynamic and tied bodies, so a trigger also notices
    // kinematic bodies, and bodies that are jointed to its own.
    if (a.isTrigger || b.isTrigger) return Relation::Overlap;
    if (!a.IsDynamic() && !b.IsDynamic()) return Relation::None;
    const bool areTied = a.body && b.body && (IsTiedTo(*a.body, *b.body) || IsTiedTo(*b.body, *a.body));
    return areTied ? Relation::None : Relation::Contact;
}

bool StillHolds(const Pair& pair, Relation relation) {
    return pair.a->IsPlaced() && pair.b->IsPlaced() && Space::AreNeighbours(*pair.a, *pair.b) &&
           RelationOf(*pair.a, *pair.b) == relation;
}

float CombinedFriction(Surface a, Surface b) {
    // The greater enumerator decides for both. With frictions of 0.2 and 0.6, Lowest gives 0.2,
    // Highest 0.6 and Average 0.4.
    switch (std::max(a.combine, b.combine)) {
        case Surface::Combine::Lowest: return std::min(a.friction, b.friction);
        case Surface::Combine::Highest: return std::max(a.friction, b.friction);
        case Surface::Combine::Average: break;
    }
    return (a.friction + b.friction) * 0.5f;
}

/// The frame in which a manifold remembers its points.
btTransform FrameOf(const Proxy& proxy) {
    return proxy.body ? ToBullet(proxy.body->pose.position, proxy.body->pose.rotation) : btTransform::getIdentity();
}

/// A point near a known one replaces it and inherits its impulse, from which the solver starts.
void Remember(btPersistentManifold& manifold, const Gap& touch, const btTransform& frameA, const btTransform& frameB) {
    const btVector3 onA = ToBullet(touch.PointOnA());
    const btVector3 onB = ToBullet(touch.point);
    btManifoldPoint point{frameA.invXform(onA), frameB.invXform(onB), ToBullet(touch.normal), touch.distance};
    // The constructor takes only the local points, but the solver and the reports read the world
    // ones.
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = onB;
    if (const int known = manifold.getCacheEntry(point); known >= 0) {
        manifold.replaceContactPoint(point, known);
    } else {
        // A manifold holds four points. When it is full, Bullet gives up one of them, but not the
        // deepest.
        manifold.addManifoldPoint(point);
    }
}

void WakeBodies(const Pair& pair) {
    for (const Proxy* proxy : {pair.a, pair.b}) {
        if (proxy->body) proxy->body->Wake();
    }
}

}  // namespace

bool ContactPair::IsSimulated() const {
    return (a->body && a->body->IsSimulated()) || (b->body && b->body->IsSimulated());
}

void Pairs::Update() {
    DropParted(contacts, [&](const ContactPair& pair) {
        if (StillHolds(pair, Relation::Contact)) return false;
        if (pair.IsTouching()) WakeBodies(pair);  // one may have rested on the other
        if (pair.isEntered) reports.AddContact(Hook::ContactExit, *pair.a, *pair.b, nullptr);
        return true;
    });
    DropParted(overlaps, [&](const Pair& pair) {
        if (StillHolds(pair, Relation::Overlap)) return false;
        if (pair.isEntered) reports.AddOverlap(Hook::TriggerExit, *pair.a, *pair.b);
        return true;
    });
    AddNewNeighbours();
    space.Recycle();
}

template <class AnyPair, class Parted>
void Pairs::DropParted(std::vector<AnyPair>& pairs, Parted parted) {
    // Backwards, because the last pair fills the gap. If pair 2 of 0 to 4 is dropped, pair 4 takes
    // its place and has already been tested.
    for (std::size_t i = pairs.size(); i-- > 0;) {
        if (!parted(pairs[i])) continue;
        // The key must go too, or the same two could never become a pair again.
        keys.erase(pairs[i].key);
        pairs[i] = pairs.back();
        pairs.pop_back();
    }
}

void Pairs::AddNewNeighbours() {
    space.VisitNewNeighbours([&](Proxy& one, Proxy& other) {
        if (RelationOf(one, other) == Relation::None) return;
        Pair pair{&one, &other};
        if (one.serial > other.serial) std::swap(pair.a, pair.b);
        // With the lower serial in front, two neighbours get one key whichever is visited first:
        // serials 7 and 3 give 3 in the upper half and 7 in the lower. The insertion below then
        // refuses a duplicate.
        pair.key = std::uint64_t{pair.a->serial} << 32 | pair.b->serial;
        if (keys.insert(pair.key).second) newPairs.push_back(pair);
    });
    // The order in which neighbours are visited must not decide the order in which contacts are
    // solved and reported.
    std::ranges::sort(newPairs, {}, &Pair::key);
    for (const Pair& pair : newPairs) {
        if (RelationOf(*pair.a, *pair.b) == Relation::Overlap) {
            overlaps.push_back(pair);
        } else {
            contacts.push_back({pair});
        }
    }
    newPairs.clear();
}

void Pairs::FindTouches() {
    for (ContactPair& pair : contacts) {
        // If neither has moved, the manifold stays as it is, with its points and their impulses.
        if (!pair.TakeMoved()) continue;
        const bool wasTouching = pair.IsTouching();
        FindTouches(pair);
        // No body that is awake is involved, so it was scenery or a kinematic body that moved.
        if (!pair.IsSimulated() && (wasTouching || pair.IsTouching())) WakeBodies(pair);
    }
}

void Pairs::FindTouches(ContactPair& pair) {
    const Proxy& a = *pair.a;
    const Proxy& b = *pair.b;
    // A jump means that the collider has shifted within its body, or has moved without having one.
    // The points remembered in the frame of the body then no longer lie on it.
    const bool hasJumped = std::exchange(pair.seenJumps, a.jumps + b.jumps) != a.jumps + b.jumps;
    const bool isNear = a.bounds.Grown(ContactPair::kRange).Overlaps(b.bounds);
    if (hasJumped || !isNear) pair.manifold.clearManifold();
    if (!isNear) return;

    const btTransform frameA = FrameOf(a);
    const btTransform frameB = FrameOf(b);
    // Bullet carries the old points along with the bodies and drops those that have come apart.
    // This precedes the new touches, which are matched against what is left.
    pair.manifold.refreshContactPoints(frameA, frameB);
    touches.clear();
    detail::FindTouches(a.shape, b.shape, ContactPair::kRange, touches);
    for (Gap touch : touches) {
        if (!b.body) touch = SmoothedOverSeam(touch, a.shape, b.shape);
        // SmoothedOverSeam expects the scenery as its second shape, so the touch is turned round
        // for the call and back again afterwards.
        if (!a.body) touch = SmoothedOverSeam(touch.Reversed(), b.shape, a.shape).Reversed();
        // Smoothing may have changed the distance, so the range is tested once more.
        if (touch.distance <= ContactPair::kRange) Remember(pair.manifold, touch, frameA, frameB);
    }
}

void Pairs::PrepareSolving(btRigidBody& scenery, std::vector<btPersistentManifold*>& manifolds) {
    for (ContactPair& pair : contacts) {
        if (!pair.IsTouching() || !pair.IsSimulated()) continue;
        const auto joining = [&](const Proxy& proxy) {
            if (!proxy.body) return &scenery;
            // Simulation gives the solver only bodies that carry this mark.
            proxy.body->isTouching = true;
            return &proxy.body->rigid;
        };
        pair.manifold.setBodies(joining(*pair.a), joining(*pair.b));
        const float friction = CombinedFriction(pair.a->collider->Surface(), pair.b->collider->Surface());
        for (int i = 0; i < pair.manifold.getNumContacts(); ++i) {
            pair.manifold.getContactPoint(i).m_combinedFriction = friction;
        }
        // The pointer reaches into the vector of contacts, so it is good only until Update adds or
        // drops pairs.
        manifolds.push_back(&pair.manifold);
    }
}

void Pairs::ReportContacts() {
    for (ContactPair& pair : contacts) {
        // The new state is stored and the old one returned; the two together choose between enter,
        // stay and exit.
        const bool wasEntered = std::exchange(pair.isEntered, pair.IsTouching());
        if (!pair.isEntered) {
            if (wasEntered) reports.AddContact(Hook::ContactExit, *pair.a, *pair.b, nullptr);
        } else if (!wasEntered || pair.IsSimulated()) {
            reports.AddContact(wasEntered ? Hook::ContactStay : Hook::ContactEnter, *pair.a, *pair.b, &pair.manifold);
        }
    }
}

void Pairs::ReportOverlaps() {
    for (Pair& pair : overlaps) {
        const Proxy& a = *pair.a;
        const Proxy& b = *pair.b;
        const bool wasEntered = pair.isEntered;
        if (!a.bounds.Overlaps(b.bounds)) {
            pair.isEntered = false;
        } else if (Reports::HearsOverlaps(a) || Reports::HearsOverlaps(b)) {
            if (pair.TakeMoved()) pair.isEntered = Overlap(a.shape, b.shape);
        }
        if (pair.isEntered) {
            reports.AddOverlap(wasEntered ? Hook::TriggerStay : Hook::TriggerEnter, a, b);
        } else if (wasEntered) {
            reports.AddOverlap(Hook::TriggerExit, a, b);
        }
    }
}

}  // namespace engine::detail
