#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/internal/walkable_surface.h"

namespace engine::detail {

/// Where an agent stands on the mesh, and the polygons between there and its goal. It plans anew when the mesh is
/// carved, when the agent is put somewhere else, or when the goal moves away.
class Corridor {
public:
    Corridor();

    /// Both as in `NavigationAgent`.
    navigation::AreaMask preferredAreas = navigation::kAllAreas;
    float lookAhead = 0.f;

    /// Brings it to where the agent is now. False while that is off the mesh.
    bool Follow(Vec3 position, navigation::AreaMask areas);
    /// Slides along the mesh, and answers where the agent's feet end up.
    Vec3 Walk(Vec3 offset);

    /// False if the goal is not on the mesh; the earlier one then stays.
    bool SetGoal(Vec3 point);
    void ClearGoal() { goal.reset(); }
    const std::optional<Vec3>& Goal() const { return goal; }
    /// Mends and straightens the way to the goal, and finds its next corner. Call it after a move or a new goal.
    void Update();

    Vec3 Position() const;
    /// The goal, or the nearest that one can get to it.
    Vec3 End() const;
    /// The next few.
    std::span<const Vec3> Corners() const { return std::span{corners}.first(cornerCount); }
    Vec3 NextCorner() const { return nextCorner; }
    bool NextCornerIsEnd() const { return nextCornerIsEnd; }
    navigation::AreaMask AreasAhead(float distance) const;

private:
    static constexpr int kCornersAhead = 5;

    void Plan();
    void TakeShortcutTo(Vec3 point);
    void RoundOffCorner();

    Ref<WalkableSurface> surface;  // empty while off the mesh
    dtQueryFilter filter;
    dtPathCorridor polygons;
    Vec3 followed;

    std::optional<Vec3> goal;
    Vec3 plannedGoal;
    bool needsPlan = false;
    float nextPlanTime = 0.f;
    float nextShortcutTime = 0.f;
    std::array<Vec3, kCornersAhead> corners;
    std::size_t cornerCount = 0;
    Vec3 nextCorner;
    bool nextCornerIsEnd = false;
};

}  // namespace engine::detail
