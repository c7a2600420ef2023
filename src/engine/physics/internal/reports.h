#pragma once

#include <array>
#include <vector>

#include "engine/physics/contact.h"

class btPersistentManifold;

namespace engine::detail {

struct Proxy;

/// The contacts and overlaps of one step. They wait until the step is over, so that a hook may change anything.
class Reports {
public:
    static bool HearsOverlaps(const Proxy& proxy);

    /// Both keep only what someone listens for. `manifold` is null for an exit.
    void AddContact(Hook hook, const Proxy& a, const Proxy& b, const btPersistentManifold* manifold);
    void AddOverlap(Hook hook, const Proxy& a, const Proxy& b);

    /// Overlaps first. One whose collider an earlier hook has switched off is dropped.
    void Deliver();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Body> body;
    };

    struct Meeting {
        Hook hook;
        Side a;
        Side b;

        bool StillHolds() const;
    };

    /// As `a` feels it.
    struct Collision : Meeting {
        std::array<ContactPoint, 4> points{};
        std::size_t pointCount = 0;
        Vec3 impulse;
        Vec3 relativeVelocity;

        void TakePoints(const btPersistentManifold& manifold);
        void Reverse();
        void TellA() const;
    };

    static Side SideOf(const Proxy& proxy);
    static void TellOverlap(Hook hook, const Side& receiver, Collider& other);

    std::vector<Meeting> overlaps;
    std::vector<Collision> collisions;
};

}  // namespace engine::detail
