/*
 * Collects the contacts and overlaps of a step and later calls the hooks of both sides. AddContact
 * and AddOverlap copy what they need from the proxies and the manifold, so Deliver depends on
 * neither. A collision is stored as its first side feels it and is reversed in place to tell the
 * second.
 */
#include "engine/physics/internal/reports.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/body_state.h"
#include "engine/physics/internal/proxy.h"
#include "engine/scene/hook_calls.h"

namespace engine::detail {
namespace {

bool HearsContact(const Proxy& proxy, Hook hook) {
    // A contact is heard by the object of the body, and by that of the collider only if there is
    // no body.
    return (proxy.body ? proxy.body->owner.Self() : proxy.collider->Self()).HasHook(hook);
}

bool HearsOverlap(const Proxy& proxy, Hook hook) {
    // An overlap can be heard by both objects, but a trigger does not speak for the body it
    // belongs to.
    return proxy.collider->Self().HasHook(hook) ||
           (!proxy.isTrigger && proxy.body && proxy.body->owner.Self().HasHook(hook));
}

Vec3 VelocityBeforeSolving(const Proxy& proxy) {
    return proxy.body ? proxy.body->velocityBeforeSolving : kZero;
}

}  // namespace

bool Reports::HearsOverlaps(const Proxy& proxy) {
    return HearsOverlap(proxy, Hook::TriggerEnter) || HearsOverlap(proxy, Hook::TriggerStay) ||
           HearsOverlap(proxy, Hook::TriggerExit);
}

Reports::Side Reports::SideOf(const Proxy& proxy) {
    return {proxy.collider, proxy.body ? &proxy.body->owner : nullptr};
}

void Reports::AddContact(Hook hook, const Proxy& a, const Proxy& b, const btPersistentManifold* manifold) {
    // The collider of a proxy is null once it is switched off, and then there is no one left to
    // name in the report.
    if (!a.collider || !b.collider || !(HearsContact(a, hook) || HearsContact(b, hook))) return;
    Collision& collision = collisions.emplace_back(Collision{{hook, SideOf(a), SideOf(b)}});
    // The velocity of b as a sees it: if a falls at 5 m/s onto a resting b, this points up with
    // length 5.
    collision.relativeVelocity = VelocityBeforeSolving(b) - VelocityBeforeSolving(a);
    if (manifold) collision.TakePoints(*manifold);
}

void Reports::AddOverlap(Hook hook, const Proxy& a, const Proxy& b) {
    if (!a.collider || !b.collider || !(HearsOverlap(a, hook) || HearsOverlap(b, hook))) return;
    overlaps.push_back({hook, SideOf(a), SideOf(b)});
}

void Reports::Deliver() {
    for (const Meeting& overlap : overlaps) {
        // Tested just before the calls, since an earlier hook may have switched off either
        // collider.
        if (!overlap.StillHolds()) continue;
        TellOverlap(overlap.hook, overlap.a, *overlap.b.collider);
        TellOverlap(overlap.hook, overlap.b, *overlap.a.collider);
    }
    overlaps.clear();

    for (Collision& collision : collisions) {
        if (!collision.StillHolds()) continue;
        collision.TellA();
        collision.Reverse();
        collision.TellA();
    }
    collisions.clear();
}

void Reports::TellOverlap(Hook hook, const Side& receiver, Collider& other) {
    Object& object = receiver.collider->Self();
    // When the collider sits on the body's own object, one call is enough.
    const bool speaksForBody = !receiver.collider->IsTrigger() && receiver.body && &receiver.body->Self() != &object;
    HookCalls::Trigger(object, hook, other);
    if (speaksForBody) HookCalls::Trigger(receiver.body->Self(), hook, other);
}

bool Reports::Meeting::StillHolds() const {
    return a.collider->IsRunning() && b.collider->IsRunning();
}

void Reports::Collision::TakePoints(const btPersistentManifold& manifold) {
    float deepest = kInfinity;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet keeps at most four points in a manifold, which is the size of the array.
        ContactPoint& added = points[pointCount++];
        added = {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
        // The normal points towards a, so the sum is the push that a received. It is added up
        // before the swap below, after which the reference names another point.
        impulse += added.normal * point.m_appliedImpulse;
        if (point.getDistance() >= deepest) continue;
        deepest = point.getDistance();
        // The deepest point so far goes to the front. Distances of 0.01, -0.03 and -0.01 end up as
        // -0.03, 0.01, -0.01.
        std::swap(added, points.front());
    }
}

void Reports::Collision::Reverse() {
    std::swap(a, b);
    // The positions stay, as they are in the world; only what has a direction turns round.
    for (ContactPoint& point : points) point.normal = -point.normal;
    impulse = -impulse;
    relativeVelocity = -relativeVelocity;
}

void Reports::Collision::TellA() const {
    // An exit took no points, so its span is empty.
    const Contact contact{*a.collider, *b.collider, b.body, {points.data(), pointCount}, impulse, relativeVelocity};
    HookCalls::Contact(a.body ? a.body->Self() : a.collider->Self(), hook, contact);
}

}  // namespace engine::detail
