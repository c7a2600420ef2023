/*
 * Measures the gap between two shapes, gathers the points where they touch, and finds how far a
 * shape or a ray travels before it hits another. A gap's point lies on the second shape and its
 * normal points from there towards the first, so a pair that is solved in swapped order is turned
 * back with `Reversed`. Gaps, touches and sweeps split a mesh into triangles with `ForEachPiece`
 * and solve convex pairs, where `ConvexGap` picks between closed forms and Bullet's search. A
 * sweep repeats `ConvexGap` along its way, while rays meet flat faces and triangles directly. No
 * state is kept between calls.
 */
#include "engine/physics/internal/collide.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/internal/bullet_math.h"

namespace engine::detail {
namespace {

using Kind = Shape::Kind;

constexpr float kSeamDepth = 0.03f;    // m: a shape that is less far below a face only grazes it
constexpr float kFloorNormalY = 0.7f;  // a face that looks up at least this much is a floor
// Serves both as the slack for a corner's foot at the edge of a face and as the error in the gap
// at which a sweep counts as arrived.
constexpr float kTolerance = 5e-4f;    // m
// Three corners hold a box steady on a plane. With fewer, the general search adds its point to
// those already found.
constexpr int kCornersToStandOn = 3;

// Round shapes are solved in closed form: Bullet's iterative search gives a capsule on a box the size of a street a
// normal that wobbles.

Vec3 NearestOnSegment(const Shape& round, Vec3 point) {
    // `half` runs from the centre to one end, so -1 to 1 spans the segment. A sphere has a zero
    // `half`, which would divide by zero below.
    const float lengthSquared = LengthSquared(round.half);
    if (lengthSquared == 0.f) return round.center;
    return round.center + round.half * Clamp(Dot(point - round.center, round.half) / lengthSquared, -1.f, 1.f);
}

/// The point of a segment that is nearest to a convex set. The distance is convex along the segment, so its slope
/// changes sign once, and bisection finds the place.
template <class Nearest>
Vec3 SegmentPointNearest(Vec3 center, Vec3 half, Nearest nearestInSet) {
    // Each round halves the interval of length 2, so 14 rounds leave 2 / 16384, about 0.0001 of
    // the half length.
    constexpr int kBisections = 14;
    // Has the sign of the distance's slope at `t`, and is zero where the segment is inside the
    // set.
    const auto slope = [&](float t) { return Dot(center + half * t - nearestInSet(center + half * t), half); };
    float low = -1.f;
    float high = 1.f;
    // A sphere ends here too: its zero `half` makes the slope zero, and both ends are the centre.
    if (slope(low) >= 0.f) return center - half;
    if (slope(high) <= 0.f) return center + half;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) * 0.5f;
        (slope(middle) < 0.f ? low : high) = middle;
    }
    // The slope at `high` is never negative, so for a segment that crosses the set this closes in
    // on the place of entry from within. `RoundToBox` relies on that to notice the crossing.
    return center + half * high;
}

Gap RoundToRound(const Shape& a, const Shape& b) {
    const Vec3 onA = SegmentPointNearest(a.center, a.half, [&](Vec3 p) { return NearestOnSegment(b, p); });
    const Vec3 onB = NearestOnSegment(b, onA);
    const Vec3 away = Normalized(onA - onB);
    const Vec3 normal = away == kZero ? kRight : away;
    return {onB + normal * b.radius, normal, Distance(onA, onB) - a.radius - b.radius};
}

/// For a segment that reaches into a box, in the box's space: the shortest way out through a face.
Gap WayOutOfBox(Vec3 center, Vec3 half, Vec3 boxHalf) {
    // How far the segment must move along each axis to clear the face on its centre's side. A
    // point at (0.9, 0, 0) in a box of half size 1 gives (0.1, 1, 1), so it leaves along x with a
    // distance of -0.1.
    const Vec3 depth = boxHalf + glm::abs(half) - glm::abs(center);
    // Ties go to y, so that a shape which is equally deep on two axes is pushed vertically and not
    // sideways.
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : (depth.x <= depth.z ? 0 : 2);
    Vec3 normal;
    normal[axis] = Sign(center[axis]);
    // Starts from the end of the segment that lies deepest against the normal; the next line then
    // moves that point onto the face.
    Vec3 point = glm::clamp(center - half * Sign(Dot(half, normal)), -boxHalf, boxHalf);
    point[axis] = boxHalf[axis] * normal[axis];
    return {point, normal, -depth[axis]};
}

// Works on the core segment in the box's space, where the nearest point of the box is a plain
// clamp. If the segment reaches the box, the two nearest points coincide and give no normal, so
// `WayOutOfBox` supplies one. The radius comes off at the end: a sphere of radius 0.5 with its
// centre 1.2 above the top has a gap of 0.7.
Gap RoundToBox(const Shape& a, const Shape& box) {
    const Vec3 center = box.ToLocal(a.center);
    const Vec3 half = Inverse(box.rotation) * a.half;
    const auto nearestInBox = [&](Vec3 p) { return glm::clamp(p, -box.half, box.half); };
    const Vec3 onSegment = SegmentPointNearest(center, half, nearestInBox);
    const Vec3 onBox = nearestInBox(onSegment);
    const Gap local = Near(onSegment, onBox) ? WayOutOfBox(center, half, box.half)
                                             : Gap{onBox, Normalized(onSegment - onBox), Distance(onSegment, onBox)};
    return {box.ToWorld(local.point), box.rotation * local.normal, local.distance - a.radius};
}

/// Hands what one of Bullet's detectors finds to a function.
template <class Report>
struct Reporter final : btDiscreteCollisionDetectorInterface::Result {
    explicit Reporter(Report function) : report(function) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // Bullet reports the point on B and the normal from B towards A, in world space, which is how
    // `Gap` holds them. A detector may call this several times, or not at all.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        report(Gap{FromBullet(point), FromBullet(normal), distance});
    }
    Report report;
};

// Bullet's capsule stands along its y axis, while a round shape keeps its direction in `half`, so
// the rotation is derived from that. A sphere has no direction to derive one from.
btDiscreteCollisionDetectorInterface::ClosestPointInput Placements(const Shape& a, const Shape& b) {
    const auto placement = [](const Shape& shape) {
        const bool isCapsule = shape.kind == Kind::Round && !Near(shape.half, kZero);
        return ToBullet(shape.center, isCapsule ? RotationBetween(kUp, shape.half) : shape.rotation);
    };
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = placement(a);
    input.m_transformB = placement(b);
    return input;
}

/// Calls `use` with a convex shape as one of Bullet's, which lives for that call.
template <class Use>
void WithBulletShape(const Shape& shape, Use use) {
    // Bullet's capsule height runs between the centres of the caps: a `half` of length 0.6 and a
    // radius of 0.3 give a height of 1.2 and 1.8 from tip to tip.
    if (shape.kind == Kind::Round) return use(btCapsuleShape{shape.radius, 2.f * Length(shape.half)});
    if (shape.kind == Kind::Hull) return use(*shape.hull);
    constexpr float kCornerRadius = 0.01f;
    btBoxShape box{ToBullet(shape.half)};
    // Bullet shrinks the box's core by the margin and rounds it out again, so the margin must not
    // outgrow a thin box.
    box.setMargin(std::min(kCornerRadius, shape.Thickness()));
    use(box);
}

/// The part of a box that faces `other`. It has the same gap to it, and keeps the numbers of the search small.
Shape TrimmedTo(Shape shape, const Shape& other) {
    if (shape.kind != Kind::Box) return shape;
    constexpr float kSpare = 2.f;  // m
    const Vec3 origin = shape.center;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = shape.half[axis];
        // Below this size the limits of the clamps could cross, and there is little to cut away.
        if (half <= kSpare) continue;
        const Vec3 direction = glm::mat3_cast(shape.rotation)[axis];
        const float middle = Dot(origin, direction);
        // `low` and `high` are measured from the old centre along this axis. For a slab with a
        // half size of 50 and a shape that spans 10 to 11, they are 8 and 13: the centre moves by
        // 10.5 and the half size becomes 2.5. If the other shape is beyond the end, a piece of 2 m
        // at that end remains.
        const float low = Clamp(-other.Reach(-direction) - middle - kSpare, -half, half - kSpare);
        const float high = Clamp(other.Reach(direction) - middle + kSpare, kSpare - half, half);
        shape.center += direction * ((low + high) * 0.5f);
        shape.half[axis] = (high - low) * 0.5f;
    }
    return shape;
}

// The pair detector measures shapes that are apart; the penetration solver takes over when they
// overlap, and the distance is then negative. If neither reports, the default `Gap` is returned.
Gap SearchForGap(const Shape& a, const Shape& b) {
    Gap found;
    Reporter reporter{[&](const Gap& gap) { found = gap; }};
    WithBulletShape(a, [&](const btConvexShape& convexA) {
        WithBulletShape(b, [&](const btConvexShape& convexB) {
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver penetration;
            btGjkPairDetector{&convexA, &convexB, &simplex, &penetration}.getClosestPoints(Placements(a, b), reporter,
                                                                                           nullptr);
        });
    });
    return found;
}

// The closed form wants the round shape first, so the swapped case is reversed to keep the normal
// pointing at `a`. In the general search each box is trimmed against the other shape at its full
// size.
Gap ConvexGap(const Shape& a, const Shape& b) {
    if (a.kind == Kind::Round && b.kind == Kind::Round) return RoundToRound(a, b);
    if (a.kind == Kind::Round && b.kind == Kind::Box) return RoundToBox(a, b);
    if (a.kind == Kind::Box && b.kind == Kind::Round) return RoundToBox(b, a).Reversed();
    return SearchForGap(TrimmedTo(a, b), TrimmedTo(b, a));
}

/// Reports nothing for boxes that are apart.
template <class Report>
void CollideBoxes(const Shape& a, const Shape& b, Report report) {
    const btBoxShape boxA{ToBullet(a.half)};
    const btBoxShape boxB{ToBullet(b.half)};
    Reporter reporter{report};
    btBoxBoxDetector{&boxA, &boxB}.getClosestPoints(Placements(a, b), reporter, nullptr);
}

/// Calls `visit` with a convex shape itself, or with each triangle of a mesh that may be inside `region`.
template <class Visit>
void ForEachPiece(const Shape& shape, const Bounds& region, Visit visit) {
    if (shape.kind != Kind::Triangles) return visit(shape);

    // Bullet hands over corners in the mesh's space, so each triangle takes the mesh's placement.
    // The triangle lives only for the one call, so `visit` must not keep the shape or its `hull`
    // pointer.
    struct Pieces final : btTriangleCallback {
        Pieces(const Shape& whole, Visit& function) : mesh(whole), visit(function) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle{corners[0], corners[1], corners[2]};
            // Bullet's default margin would thicken the triangle and make the gaps too small.
            triangle.setMargin(0.f);
            visit(Shape{.kind = Kind::Hull, .center = mesh.center, .rotation = mesh.rotation, .hull = &triangle});
        }
        const Shape& mesh;
        Visit& visit;
    } pieces{shape, visit};
    // This is the inverse of the mesh's placement. The region's bounds can only grow by being
    // turned, and Bullet may add triangles just outside, so callers test the distance themselves.
    const Bounds local = region.Placed({shape.ToLocal(kZero), Inverse(shape.rotation)});
    shape.geometry->triangles->processAllTriangles(&pieces, ToBullet(local.min), ToBullet(local.max));
}

/// Calls `visit` with the plane of each face of a box or a hull, in the shape's own space.
template <class Visit>
void ForEachFace(const Shape& shape, Visit visit) {
    // A round shape has neither, so nothing is visited for it.
    if (shape.geometry) {
        for (const Plane& face : shape.geometry->faces) visit(face);
    } else if (shape.kind == Kind::Box) {
        for (const Vec3& normal : {kUp, kDown, kRight, kLeft, kForward, kBack}) {
            // The signed distance is the dot product with the normal plus the offset. For a half
            // height of 2 the top's offset is -2, and a point at a height of 2.5 is 0.5 above it.
            visit(Plane{normal, -Dot(shape.half, glm::abs(normal))});
        }
    }
}

// Moving the plane by the centre lowers the offset: a top with offset -2 on a shape at height 10
// gets -12, which is zero at height 12.
Plane InWorld(const Plane& face, const Shape& shape) {
    const Vec3 normal = shape.rotation * face.normal;
    return {normal, face.offset - Dot(normal, shape.center)};
}

/// Of the shape's lowest point.
float HeightAbove(const Shape& shape, const Plane& plane) {
    return plane.offset - shape.Reach(-plane.normal);
}

/// Appends the corners of a box that stand on the face of a hull which it is furthest above, and says how many. The
/// general search finds one point a step, on which a sliding box would rock.
int FindStandingCorners(const Shape& box, const Shape& hull, float range, std::vector<Gap>& touches) {
    // Points at the face in the hull's own space, since the corners are tested there. It stays
    // null if the hull has no faces, and the loop below then finds nothing.
    const Plane* below = nullptr;
    float height = -kInfinity;
    for (const Plane& face : hull.geometry->faces) {
        const float above = HeightAbove(box, InWorld(face, hull));
        if (above > height) std::tie(below, height) = std::pair{&face, above};
    }
    int count = 0;
    for (int i = 0; i < 8 && below && height <= range; ++i) {
        // The bits of `i` choose the signs: 5 gives (1, -1, 1).
        const Vec3 corner = hull.ToLocal(box.ToWorld(box.half * (Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f)));
        const float distance = below->SignedDistance(corner);
        const Vec3 foot = corner - below->normal * distance;
        // A foot outside another face belongs to a corner that hangs over the edge. The tolerance
        // also keeps rounding from excluding a foot by the very face it lies on.
        const auto excludesFoot = [&](const Plane& face) { return face.SignedDistance(foot) > kTolerance; };
        if (distance > range || std::ranges::any_of(hull.geometry->faces, excludesFoot)) continue;
        touches.push_back({hull.ToWorld(foot), hull.rotation * below->normal, distance});
        ++count;
    }
    return count;
}

// Adds several points where one would let a shape rock: boxes get them from Bullet's box detector,
// boxes on hulls from their corners, and capsules from both ends. A triangle of a mesh carries no
// `geometry`, so a box on it goes to the general search.
void FindConvexTouches(const Shape& a, const Shape& b, float range, std::vector<Gap>& touches) {
    const auto report = [&](const Gap& gap) {
        if (gap.distance <= range) touches.push_back(gap);
    };
    if (a.kind == Kind::Box && b.kind == Kind::Box) return CollideBoxes(a, b, report);
    if (a.kind == Kind::Box && b.geometry && FindStandingCorners(a, b, range, touches) >= kCornersToStandOn) return;

    const Gap smallest = ConvexGap(a, b);
    const bool isCapsule = a.kind == Kind::Round && a.half != kZero;
    // No end can be nearer than the whole capsule, so the ends are only tried when the smallest
    // gap is in range.
    if (isCapsule && smallest.distance <= range) {  // it may be lying down
        for (const Vec3& end : {a.center - a.half, a.center + a.half})
            report(ConvexGap(Shape::Sphere(end, a.radius), b));
    }
    report(smallest);
}

/// The gap is a convex function of the distance travelled, so Newton's method closes in without ever overshooting.
std::optional<Impact> SweepConvex(const Shape& a, Vec3 direction, float length, const Shape& b, float wantedGap) {
    // `direction` must have unit length, as gaps and distances travelled are added together.
    constexpr int kMostIterations = 24;
    constexpr float kLeastClosing = 1e-4f;
    Impact impact;
    for (int i = 0; i < kMostIterations && impact.distance <= length; ++i) {
        impact.gap = ConvexGap(a.MovedBy(direction * impact.distance), b);
        // How much the gap shrinks per metre travelled. This is tested before the gap, so a shape
        // that already touches but slides along or moves away is not stopped.
        const float closing = -Dot(impact.gap.normal, direction);
        if (closing < kLeastClosing) break;
        if (impact.gap.distance - wantedGap < kTolerance) return impact;
        // With 2 m to close at a rate of 0.5, the next try is 4 m further on. Passing `length`
        // ends the loop without an impact.
        impact.distance += (impact.gap.distance - wantedGap) / closing;
    }
    return std::nullopt;
}

/// The ray is inside from the last face that it enters until the first that it leaves. All in the shape's space.
std::optional<Impact> PierceFaces(Vec3 origin, Vec3 direction, float length, const Shape& shape) {
    // The -1 stands for no face entered, which is also the result for a ray that starts inside.
    Impact entry{-1.f, {}};
    float exit = length;
    ForEachFace(shape, [&](const Plane& face) {
        const float height = face.SignedDistance(origin);
        const float closing = -Dot(face.normal, direction);
        if (closing > 0.f) {
            // For a box of half size 1 and a ray from 3 above its centre straight down, the top is
            // entered at 2 and the bottom left at 4, so the hit is at 2.
            if (height >= 0.f && height / closing > entry.distance) entry = {height / closing, {.normal = face.normal}};
        } else if (height > 0.f) {
            // The origin is outside this face and the ray never comes nearer to it, so it misses
            // the whole shape.
            exit = -kInfinity;
        } else if (closing < 0.f) {
            exit = std::min(exit, height / closing);
        }
    });
    return entry.distance >= 0.f && entry.distance <= exit ? std::optional{entry} : std::nullopt;
}

std::optional<Impact> PierceTriangles(Vec3 origin, Vec3 direction, float length, const MeshGeometry& mesh) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromBullet(hitNormal);
            // Bullet keeps the returned fraction as its new limit, so later triangles are only
            // reported if they are nearer, and the last normal stored belongs to the nearest hit.
            return fraction;
        }
        std::optional<Vec3> normal;
    };
    // Still reaches past the whole mesh, but keeps the end point finite and the fraction precise
    // when `length` is huge or infinite.
    length = std::min(length, Distance(origin, mesh.bounds.Center()) + Length(mesh.bounds.Size()));
    Nearest nearest{ToBullet(origin), ToBullet(origin + direction * length)};
    mesh.triangles->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    return Impact{nearest.m_hitFraction * length, {.normal = *nearest.normal}};
}

}  // namespace

// Puts a mesh second; two meshes are not measured and give the default `Gap`. `range` only limits
// which triangles are looked at, so a larger gap may be returned. The comparison needs a default
// distance that is larger than a real one.
Gap SmallestGap(const Shape& a, const Shape& b, float range) {
    if (a.kind == Kind::Triangles) return b.kind == Kind::Triangles ? Gap{} : SmallestGap(b, a, range).Reversed();
    if (b.kind != Kind::Triangles) return ConvexGap(a, b);
    Gap smallest;
    ForEachPiece(b, a.WorldBounds().Grown(range), [&](const Shape& piece) {
        if (const Gap gap = ConvexGap(a, piece); gap.distance < smallest.distance) smallest = gap;
    });
    return smallest;
}

// Boxes need no distance here, because their detector reports only when they meet. For other
// pairs, a gap of exactly zero is no overlap.
bool Overlap(const Shape& a, const Shape& b) {
    if (a.kind != Kind::Box || b.kind != Kind::Box) return SmallestGap(a, b).distance < 0.f;
    bool found = false;
    CollideBoxes(a, b, [&](const Gap&) { found = true; });
    return found;
}

// Appends to `touches`, so after a swap only the entries added by this call are reversed. Two
// meshes yield nothing.
void FindTouches(const Shape& a, const Shape& b, float range, std::vector<Gap>& touches) {
    if (b.kind < a.kind) {  // the rounder one goes first
        const std::size_t first = touches.size();
        FindTouches(b, a, range, touches);
        for (Gap& touch : std::span{touches}.subspan(first)) touch = touch.Reversed();
    } else if (a.kind != Kind::Triangles) {
        ForEachPiece(b, a.WorldBounds().Grown(range),
                     [&](const Shape& piece) { FindConvexTouches(a, piece, range, touches); });
    }
}

// Replaces a touch's normal with that of the face which `a` is highest above, so that the edge
// between two adjoining shapes does not act as a bump. A shape 0.01 below a floor scores 0.99 and
// beats a wall it is 0.2 away from; at 0.04 below, that floor no longer counts.
Gap SmoothedOverSeam(const Gap& touch, const Shape& a, const Shape& b) {
    if (a.kind == Kind::Triangles) return touch;
    std::optional<Plane> grazed;
    float bestScore = -kInfinity;
    ForEachFace(b, [&](const Plane& localFace) {
        const Plane face = InWorld(localFace, b);
        const float height = HeightAbove(a, face);
        const float score = height + (face.normal.y > kFloorNormalY ? 1.f : 0.f);  // a floor wins over a wall
        if (height < -kSeamDepth || score <= bestScore) return;
        bestScore = score;
        grazed = face;
    });
    if (!grazed) return touch;

    // Goes back from the surface of `a` to its core along the old normal and out again along the
    // new one. With a radius of 0.5, a point 0.5 to the side of the core becomes one 0.5 below it
    // if the face looks up.
    const Vec3 onA = touch.PointOnA() + (touch.normal - grazed->normal) * a.radius;
    const float distance = grazed->SignedDistance(onA);
    return {onA - grazed->normal * distance, grazed->normal, distance};
}

std::optional<Impact> Sweep(const Shape& a, Vec3 direction, float length, const Shape& b, float gap) {
    Bounds path = a.WorldBounds();
    path.Include(a.MovedBy(direction * length).WorldBounds());
    std::optional<Impact> first;
    // The wanted gap may be negative, and growing by that would shrink the path and lose
    // triangles.
    ForEachPiece(b, path.Grown(std::abs(gap)), [&](const Shape& piece) {
        // The nearest impact so far becomes the limit for the pieces that follow, so a later one
        // cannot replace it with one further away.
        if (const auto impact = SweepConvex(a, direction, first ? first->distance : length, piece, gap)) first = impact;
    });
    return first;
}

std::optional<Impact> Pierce(Vec3 origin, Vec3 direction, float length, const Shape& b) {
    if (b.kind == Kind::Round) {
        const auto impact = SweepConvex(Shape::Sphere(origin, 0.f), direction, length, b, 0.f);
        // A ray that starts inside a round shape does not hit it, which matches `PierceFaces`.
        return impact && impact->distance == 0.f && impact->gap.distance < 0.f ? std::nullopt : impact;
    }
    const Vec3 localOrigin = b.ToLocal(origin);
    const Vec3 localDirection = Inverse(b.rotation) * direction;
    const auto local = b.kind == Kind::Triangles ? PierceTriangles(localOrigin, localDirection, length, *b.geometry)
                                                 : PierceFaces(localOrigin, localDirection, length, b);
    if (!local) return std::nullopt;
    // Turning and moving keep lengths, so the local distance also holds along the ray in the
    // world.
    return Impact{local->distance, {origin + direction * local->distance, b.rotation * local->gap.normal, 0.f}};
}

}  // namespace engine::detail
