#include "engine/navigation/internal/corridor.h"

#include "engine/scene/time.h"

namespace engine::detail {

namespace {

/// An agent or a goal that moves no farther than this at a time is followed along the mesh, without a search.
constexpr float kSmallMove = 2.f;
/// How far the follower may fall behind, at a wall's margin for one, before it counts as lost.
constexpr float kSlack = 0.75f;
constexpr float kPlanPause = 0.5f;       // seconds between searches for a goal that keeps slipping away
constexpr float kShortcutPause = 0.25f;  // seconds
constexpr float kCornerReached = 0.2f;   // metres

Vec3 ToVec3(const float* point) {
    return {point[0], point[1], point[2]};
}

bool IsCloseBehind(Vec3 follower, Vec3 leader) {
    return Distance(Flat(follower), Flat(leader)) <= kSlack && std::abs(follower.y - leader.y) <= kWalkerHeight;
}

/// Not only at its start: a walker who keeps exactly to the seam of two polygons can have a corner behind it.
bool IsOnLeg(Vec3 walker, Vec3 from, Vec3 to) {
    const Vec3 way = Normalized(Flat(to - from));
    const Vec3 offset = Flat(walker - from);
    return Distance(offset, way * Clamp(Dot(offset, way), 0.f, Length(Flat(to - from)))) < kCornerReached;
}

}  // namespace

Corridor::Corridor() {
    polygons.init(kLongestRoute + 1);
}

Vec3 Corridor::Position() const {
    return ToVec3(polygons.getPos());
}

Vec3 Corridor::End() const {
    return ToVec3(polygons.getTarget());
}

bool Corridor::Follow(Vec3 position, navigation::AreaMask areas) {
    filter.setIncludeFlags(areas);
    const Vec3 before = std::exchange(followed, position);
    const bool attached = surface && surface == WalkableSurface::current &&
                          surface->Query().isValidPolyRef(polygons.getFirstPoly(), &filter);
    if (attached && position == before) return true;
    if (attached && Distance(position, before) <= kSmallMove) {
        polygons.movePosition(&position.x, &surface->Query(), &filter);
        if (IsCloseBehind(Position(), position)) return true;
    }

    surface = WalkableSurface::current;
    const Foothold found = surface ? surface->Nearest(position, navigation::kReach, areas) : Foothold{};
    if (!found) {
        surface = nullptr;
    } else if (!attached || !IsCloseBehind(Position(), found.position)) {
        polygons.reset(found.polygon, &found.position.x);
        needsPlan = true;
    }
    return static_cast<bool>(found);
}

Vec3 Corridor::Walk(Vec3 offset) {
    const Vec3 wanted = Position() + offset;
    polygons.movePosition(&wanted.x, &surface->Query(), &filter);
    return followed = surface->OnGround({polygons.getFirstPoly(), Position()});
}

bool Corridor::SetGoal(Vec3 point) {
    const Foothold found = surface->Nearest(point, navigation::kReach, filter.getIncludeFlags());
    if (!found) return false;

    // One who has strayed from the areas that it prefers needs a new way back to them, even for the same goal.
    const bool hasStrayed = (surface->AreaOf(polygons.getFirstPoly()) & preferredAreas) == 0;
    const bool nudged = goal && Distance(*goal, found.position) <= kSmallMove && !hasStrayed;
    goal = found.position;
    if (!nudged) {
        needsPlan = true;
    } else if (surface->Query().isValidPolyRef(polygons.getLastPoly(), &filter)) {
        polygons.moveTargetPosition(&goal->x, &surface->Query(), &filter);
    }
    return true;
}

void Corridor::Update() {
    if (!goal) return;
    dtNavMeshQuery& query = surface->Query();

    const bool goalSlippedAway = !IsCloseBehind(End(), *goal) && !IsCloseBehind(plannedGoal, *goal);
    if (needsPlan || !polygons.isValid(kLongestRoute, &query, &filter) ||
        (goalSlippedAway && time::Now() >= nextPlanTime)) {
        Plan();
    }

    std::array<unsigned char, kCornersAhead> kinds{};
    std::array<dtPolyRef, kCornersAhead> unused{};
    const auto findCorners = [&] {
        return static_cast<std::size_t>(
            polygons.findCorners(&corners[0].x, kinds.data(), unused.data(), kCornersAhead, &query, &filter));
    };
    cornerCount = findCorners();
    if (cornerCount > 1 && time::Now() >= nextShortcutTime) {
        nextShortcutTime = time::Now() + kShortcutPause;
        TakeShortcutTo(corners[1]);
        TakeShortcutTo(End());
        cornerCount = findCorners();
    }

    const std::size_t next = cornerCount > 1 && IsOnLeg(Position(), corners[0], corners[1]) ? 1 : 0;
    nextCornerIsEnd = cornerCount == 0 || (kinds[next] & DT_STRAIGHTPATH_END) != 0;
    nextCorner = nextCornerIsEnd ? End() : corners[next];
    if (!nextCornerIsEnd && Distance(Position(), nextCorner) < lookAhead) RoundOffCorner();
}

void Corridor::Plan() {
    needsPlan = false;
    plannedGoal = *goal;
    nextPlanTime = time::Now() + kPlanPause;
    nextShortcutTime = 0.f;

    Prefer(preferredAreas, filter);
    const Foothold start{polygons.getFirstPoly(), Position()};
    const Foothold end = surface->Nearest(*goal, navigation::kReach, filter.getIncludeFlags());
    const Route route = surface->Search(start, end ? end : start, filter);
    polygons.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

// A search runs between the middles of edges, so on open ground its polygons bend where nothing is in the way.
void Corridor::TakeShortcutTo(Vec3 point) {
    const dtQueryFilter open = FilterFor(filter.getIncludeFlags() & preferredAreas);
    polygons.optimizePathVisibility(&point.x, Distance(Flat(point), Flat(Position())), &surface->Query(), &open);
}

void Corridor::RoundOffCorner() {
    nextCorner = Position();
    for (float left = lookAhead; const Vec3& corner : Corners()) {
        const float leg = Distance(nextCorner, corner);
        nextCorner = MoveTowards(nextCorner, corner, left);
        left -= leg;
        if (left <= 0.f) return;
    }
}

navigation::AreaMask Corridor::AreasAhead(float distance) const {
    constexpr int kMostCrossings = 128;
    std::array<Vec3, kMostCrossings> crossings;
    std::array<dtPolyRef, kMostCrossings> entered{};
    int count = 0;
    surface->Query().findStraightPath(polygons.getPos(), polygons.getTarget(), polygons.getPath(),
                                      polygons.getPathCount(), &crossings[0].x, nullptr, entered.data(), &count,
                                      kMostCrossings, DT_STRAIGHTPATH_AREA_CROSSINGS);
    navigation::AreaMask areas = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (i > 0) distance -= Distance(crossings[i - 1], crossings[i]);
        if (distance < 0.f) break;
        areas |= surface->AreaOf(entered[i]);
    }
    return areas;
}

}  // namespace engine::detail
