#pragma once

#include <memory>

#include "engine/navigation/navigation.h"

namespace engine {

namespace detail {
class Corridor;
}

/// Finds the way to a destination on the navigation mesh, and keeps it up to date. While it is switched off or off the
/// mesh it has no path and refuses destinations, and no call is an error.
class NavigationAgent final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    NavigationAgent();
    ~NavigationAgent() override;

    /// Whether it walks and turns its object, before the game's frame hooks. If not, it only plans, from wherever
    /// something else has moved the object.
    bool movesObject = true;
    float speed = 3.5f;         // m/s
    float acceleration = 16.f;  // m/s²
    float turnSpeed = 360.f;    // degrees/s
    float stoppingDistance = 0.f;
    /// The room that it keeps from other walking agents, and from obstacles that do not carve.
    float radius = 0.4f;
    navigation::AreaMask areas = navigation::kAllAreas;
    /// It makes a long detour to keep to these: for a car, the roads.
    navigation::AreaMask preferredAreas = navigation::kAllAreas;
    /// A corner that is nearer than this many metres is rounded off: it steers for the point that far along the path.
    float lookAhead = 0.f;
    /// If set, it slows down ahead of a corner: to this many m/s for a sharp one.
    std::optional<float> corneringSpeed;

    bool IsOnMesh();

    /// Plans at once. False, and nothing changes, if the point is not within reach of the mesh. A point that is on the
    /// mesh but cut off is accepted, and the path ends as near to it as it can.
    bool SetDestination(Vec3 point);
    /// The last accepted destination, moved onto the mesh; before the first, the object's position.
    Vec3 Destination() const;
    /// A path from here, for a caller that wants to look at it before `SetPath`.
    navigation::Path PlanPath(Vec3 point) const;
    bool SetPath(const navigation::Path& path);
    /// False again once it has arrived.
    bool HasPath() const;
    void ClearPath();

    /// A stopped agent stands, but goes on planning. Switching the agent on again resumes it.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }

    /// The next corner of the path, or the object's position without one.
    Vec3 SteeringPoint() const;
    /// Level, towards the steering point, and slowing down for the path's end.
    Vec3 DesiredVelocity() const;
    /// Of its own walking; zero when it only plans.
    Vec3 Velocity() const { return velocity; }
    /// The areas that the next `distance` metres of the path cross; 0 without a path.
    navigation::AreaMask AreasAhead(float distance);

private:
    template <class>
    friend class Registry;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float SpeedForCorners() const;
    void Walk(float seconds);
    Vec3 Jostling() const;

    std::unique_ptr<detail::Corridor> corridor;
    std::optional<Vec3> destination;
    Vec3 velocity;
    bool onMesh = false;
    bool stopped = false;
    int registryIndex = 0;
};

}  // namespace engine
