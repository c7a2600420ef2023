/*
 * Builds and edits polygon models held as one list of corners, in which each face is a run given
 * by its first index and count. Faces don't share corners, so colour, uv and skin can differ from
 * face to face even where positions meet. The editing methods change the model in place and return
 * it for chaining, and they act on what it holds at that moment, so parts added later are
 * untouched. Normals and bounds aren't stored but worked out from the positions when needed, which
 * makes the order of calls matter.
 */
#include "content/art/kit/model.h"

#include <algorithm>

#include "engine/math/random.h"

namespace content {

using namespace engine;

namespace {

/// A face looks in a direction when its normal is within about 8 degrees of it.
constexpr float kSameDirection = 0.99f;
/// The least upward part of the normal of ground that counts as level.
constexpr float kLevel = 0.95f;

/// The same for points that share a millimetre, so that the corners of neighbouring faces move together.
Vec3 OffsetAt(Vec3 position, int seed) {
    auto hash = static_cast<std::uint64_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // The odd fraction moves the rounding border away from tidy sizes. A corner at 0.0125
        // metres gives 12.637 and rounds to 13 even if its neighbour's copy differs by a float's
        // last digits.
        hash = hash * 1000003u + static_cast<std::uint64_t>(RoundToInt(position[axis] * 1000.f + 0.137f));
    }
    return RandomStream{hash}.InSphere();
}

}  // namespace

Model::Model(std::initializer_list<Model> parts) {
    for (const Model& part : parts) Add(part);
}

// `part` must not be this model itself, since the list would be read while it grows; `Mirrored`
// and `TwoSided` pass copies for that reason.
Model& Model::Add(const Model& part) {
    const auto firstCorner = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), part.corners.begin(), part.corners.end());
    for (Face face : part.faces) {
        face.first += firstCorner;
        // Group 0 means no smoothing and stays 0. Others are moved past the groups in use, so
        // separate parts don't smooth into each other: group 1 added to a model with one group
        // becomes 2.
        if (face.smoothGroup != 0) face.smoothGroup += smoothGroups;
        faces.push_back(face);
    }
    smoothGroups += part.smoothGroups;
    skinned = skinned || part.skinned;
    return *this;
}

Model& Model::AddFace(std::span<const Corner> faceCorners) {
    const std::size_t first = corners.size();
    for (std::size_t i = 0; i < faceCorners.size(); ++i) {
        const Corner& next = faceCorners[(i + 1) % faceCorners.size()];
        // Drops a corner that lies on the next one, so a quad with two corners together becomes a
        // triangle. With fewer than three left, the whole face is taken back.
        if (!Near(faceCorners[i].position, next.position)) corners.push_back(faceCorners[i]);
    }
    const std::size_t count = corners.size() - first;
    if (count < 3) {
        corners.resize(first);
    } else {
        faces.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)});
    }
    return *this;
}

Model& Model::Placed(const Pose& pose) {
    for (Corner& corner : corners) corner.position = pose.Apply(corner.position);
    // An odd number of negative scales mirrors the model and turns its faces inside out, so their
    // winding is reversed. Two negative scales are only a half turn and need nothing.
    return pose.scale.x * pose.scale.y * pose.scale.z < 0.f ? Reversed() : *this;
}

Model& Model::Mirrored(Axis axis) {
    return Add(Model(*this).Scaled(kOne - 2.f * Along(axis)));
}

Model& Model::Mirrored(const std::function<int(int)>& otherSide) {
    Model image = *this;
    for (Corner& corner : image.corners) {
        // The image belongs to the other side's bones, so both bones of each corner are
        // translated; the mirroring is always across x.
        for (std::uint8_t& bone : corner.skin.bones) bone = static_cast<std::uint8_t>(otherSide(bone));
    }
    return Add(image.Scaled({-1.f, 1.f, 1.f}));
}

Model& Model::Repeated(int count, Vec3 step) {
    Model next = *this;
    // `next` moves one step further each time, so the copies lie at 1, 2, 3 steps and so on. The
    // original counts as the first, and a count of 1 adds nothing.
    for (int i = 1; i < count; ++i) Add(next.At(step));
    return *this;
}

Model& Model::Around(int count, Axis axis) {
    Model next = *this;
    for (int i = 1; i < count; ++i) Add(next.Turned(AroundAxis(Along(axis), 360.f / static_cast<float>(count))));
    return *this;
}

Model& Model::Tapered(Axis axis, Vec3 endScale, Vec3 endShift) {
    // Taken before any point moves; the function below relies on the old extent throughout.
    const engine::Bounds bounds = Bounds();
    const int along = static_cast<int>(axis);
    // Keeps the length along the axis unchanged. Across it, an end scale of 0.5 gives 0.75 halfway
    // and 0.5 at the far end, measured from the centre of the bounds.
    endScale[along] = 1.f;
    return Deformed([&](Vec3 position) {
        const float t = InverseLerp(bounds.min[along], bounds.max[along], position[along]);
        return bounds.Center() + (position - bounds.Center()) * Lerp(kOne, endScale, t) + endShift * t;
    });
}

Model& Model::Deformed(const std::function<Vec3(Vec3)>& move) {
    for (Corner& corner : corners) corner.position = move(corner.position);
    return *this;
}

Model& Model::Roughened(float metres, int seed) {
    return Deformed([&](Vec3 position) { return position + OffsetAt(position, seed) * metres; });
}

Model& Model::Without(Vec3 direction) {
    return WithoutWhere([&](Vec3, Vec3 normal) { return Dot(normal, Normalized(direction)) > kSameDirection; });
}

Model& Model::WithoutWhere(const FaceTest& test) {
    // Only the faces go. Their corners stay in the list, which keeps the other faces' indices
    // right, and `Bounds` and what builds on it still count them.
    std::erase_if(faces, [&](const Face& face) { return Passes(face, test); });
    return *this;
}

Model& Model::TwoSided() {
    return Add(Model(*this).Reversed());
}

Model& Model::Paint(Color color) {
    for (Corner& corner : corners) corner.color = color;
    return *this;
}

Model& Model::PaintWhere(Color color, const FaceTest& test) {
    for (const Face& face : faces) {
        if (!Passes(face, test)) continue;
        for (Corner& corner : CornersOf(face)) corner.color = color;
    }
    return *this;
}

Model& Model::Graded(Color bottom, Color top) {
    const engine::Bounds bounds = Bounds();
    for (Corner& corner : corners) {
        corner.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    }
    return *this;
}

Model& Model::Shaded(float factor) {
    for (Corner& corner : corners) corner.color = corner.color.Shaded(factor);
    return *this;
}

// Darkens the present colours, so it has to come after `Paint`, which would overwrite it.
Model& Model::Occluded(float height, float strength) {
    const float floor = Bounds().min.y;
    for (const Face& face : faces) {
        const float underside = Clamp01(-Normal(face).y);
        for (Corner& corner : CornersOf(face)) {
            const float nearFloor = InverseLerp(floor + height, floor, corner.position.y);
            // The stronger of the two effects counts, not their sum. With height 1 and strength
            // 0.4, a corner of an upright face 0.25 above the floor has a `nearFloor` of 0.75 and
            // keeps 0.7 of its brightness.
            corner.color = corner.color.Shaded(1.f - strength * std::max(underside, nearFloor));
        }
    }
    return *this;
}

Model& Model::Glow(float amount) {
    for (Face& face : faces) face.glow = amount;
    return *this;
}

Model& Model::Gloss(float amount) {
    for (Face& face : faces) face.gloss = amount;
    return *this;
}

Model& Model::Smooth(float creaseDegrees) {
    // Puts all faces in one group, replacing earlier groups and creases. Parts that should smooth
    // separately must be smoothed before they are added together.
    smoothGroups = 1;
    for (Face& face : faces) {
        face.smoothGroup = 1;
        face.creaseCosine = std::cos(Radians(creaseDegrees));
    }
    return *this;
}

Model& Model::Showing(Page page) {
    for (Face& face : faces) face.page = page;
    return *this;
}

Model& Model::Textured(Page page, float metres) {
    return Textured(page, [metres](Vec3 position, Vec3 normal) {
        // Level faces are laid out by x and z, because the cross product with `kUp` below shrinks
        // towards zero for them. At 2 metres to a picture, 3 metres span 1.5 pictures.
        if (std::abs(normal.y) > kLevel) return Vec2{position.x, position.z} / metres;
        const Vec3 right = Normalized(Cross(normal, kUp));
        return Vec2{Dot(position, right), Dot(position, Cross(right, normal))} / metres;
    });
}

Model& Model::Textured(Page page, const std::function<Vec2(Vec3, Vec3)>& uvAt) {
    for (const Face& face : faces) {
        const Vec3 normal = Normal(face);
        for (Corner& corner : CornersOf(face)) corner.uv = uvAt(corner.position, normal);
    }
    return Showing(page);
}

Model& Model::Bound(int bone) {
    return Bound(bone, bone, kZero, kZero);
}

Model& Model::Bound(int bone, int nextBone, Vec3 from, Vec3 to) {
    skinned = true;
    for (Corner& corner : corners) {
        // How far along the way from `from` to `to` the corner lies, measured by projection. From
        // (0, 0, 0) to (0, 2, 0), a corner at y = 0.5 gives 1 / 4 = 0.25, which the easing turns
        // into about 0.16.
        const float t = InverseLerp(0.f, DistanceSquared(from, to), Dot(corner.position - from, to - from));
        corner.skin = {{static_cast<std::uint8_t>(bone), static_cast<std::uint8_t>(nextBone)}, SmoothStep(0.f, 1.f, t)};
    }
    return *this;
}

Model& Model::Weighted(const std::function<SkinWeights(Vec3)>& weightsAt) {
    skinned = true;
    for (Corner& corner : corners) corner.skin = weightsAt(corner.position);
    return *this;
}

Bounds Model::Bounds() const {
    engine::Bounds bounds;
    for (const Corner& corner : corners) bounds.Include(corner.position);
    return bounds;
}

float Model::Volume() const {
    float sum = 0.f;
    // Adds up signed pyramids from one shared tip. For a closed model the choice of tip doesn't
    // matter, and reversed winding makes the result negative. An empty model has no faces, so
    // `corners[0]` is never read.
    for (const Face& face : faces) sum += Dot(corners[face.first].position - corners[0].position, AreaVector(face));
    // A third for a pyramid, and a half because `AreaVector` has twice the face's area as its
    // length.
    return sum / 6.f;
}

Vec3 Model::AreaVector(const Face& face) const {
    const std::span<const Corner> ring = CornersOf(face);
    Vec3 sum = kZero;
    // A fan of triangles from the first corner. For a flat concave face the parts outside it
    // cancel, so the sum still holds.
    for (std::size_t i = 2; i < ring.size(); ++i) {
        sum += Cross(ring[i - 1].position - ring[0].position, ring[i].position - ring[0].position);
    }
    return sum;
}

Vec3 Model::Normal(const Face& face) const {
    const Vec3 area = AreaVector(face);
    const float length = Length(area);  // far below the tolerance of `Normalized` for a face of millimetres
    // A face without area gets a zero normal, which no test for a direction accepts.
    return length > 0.f ? area / length : kZero;
}

bool Model::Passes(const Face& face, const FaceTest& test) const {
    Vec3 sum = kZero;
    for (const Corner& corner : CornersOf(face)) sum += corner.position;
    return test(sum / static_cast<float>(face.count), Normal(face));
}

Model& Model::Reversed() {
    // Swaps whole corners, so colour, uv and skin stay with their positions while the normal
    // flips.
    for (const Face& face : faces) std::ranges::reverse(CornersOf(face));
    return *this;
}

}  // namespace content
