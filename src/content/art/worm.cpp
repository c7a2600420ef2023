/*
 * Builds a worm from a chain of bones with one rigid piece of skin to each, and poses that chain
 * for its clips. The table of segments drives all of it: an index there is also the index of the
 * bone, of the skin's piece and of the rotation in a posture, so the three must keep the same
 * order. Coiled turns a few numbers into a posture, and the clips either sample it over a phase or
 * key a handful of its results.
 */
#include "content/art/worm.h"

#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/art/people/motion/posing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::worm {
namespace {

using namespace engine;
using people::Crest;
using people::Wave;

constexpr float kSpacing = 0.32f;  // metres
constexpr float kBellyHeight = 0.2f;
// The joint of segment 5 falls on z = 0 (-1.6 + 5 * 0.32) and the head's on 0.96.
constexpr float kTailZ = -1.6f;

struct Segment {
    float radius;
    /// Degrees by which it bends down when the worm rears.
    float rearing;
};

// From the tail to the head.
constexpr Segment kSegments[] = {{0.16f, 0.f},   {0.21f, 0.f},   {0.25f, 0.f},  {0.27f, 0.f}, {0.28f, -32.f},
                                 {0.28f, -42.f}, {0.27f, -10.f}, {0.26f, 44.f}, {0.3f, 48.f}};
constexpr int kCount = std::ssize(kSegments);

Vec3 JointOf(int segment) {
    return {0.f, kBellyHeight, kTailZ + kSpacing * static_cast<float>(segment)};
}

Asset<const Skeleton> Bones() {
    return Cached([] {
        std::vector<Skeleton::Bone> bones;
        // The parent is the segment behind, so the tail is the root, and a rotation carries along
        // everything from there to the head.
        for (int i = 0; i < kCount; ++i) bones.push_back({Symbol{fmt::format("segment{}", i)}, i - 1, JointOf(i)});
        return std::make_shared<const Skeleton>(std::move(bones));
    });
}

Model Maw() {
    return {
        Lathe({{0.24f, 0.1f}, {0.29f, 0.36f}, {0.2f, 0.38f}}, 8, Axis::Z).Paint(palette::kRose),
        Cylinder(0.19f, 0.02f, 8, Axis::Z).At(0.f, 0.f, 0.38f).Paint(palette::kDanger).Shaded(0.35f),
        Cone(0.05f, 0.22f, 4).Turned(115.f, 0.f, 0.f).At(0.f, 0.23f, 0.35f).Around(7, Axis::Z).Paint(palette::kChalk)};
}

Model Skin() {
    Model skin;
    for (int i = 0; i < kCount; ++i) {
        const float radius = kSegments[i].radius;
        // The scale makes all pieces 0.27 long on either side of the joint, whatever their radius.
        // With joints 0.32 apart, neighbours overlap and no gap opens when they bend.
        Model segment{
            Sphere(radius).Scaled({1.f, 1.f, 0.27f / radius}).Graded(palette::kSand, palette::kPlum).Smooth(),
            Cone(0.07f, 0.22f, 4).Turned(-25.f, 0.f, 0.f).At(0.f, radius * 0.85f, 0.f).Paint(palette::kMustard)};
        if (i == kCount - 1) segment.Add(Maw());
        skin.Add(segment.At(JointOf(i)).Bound(i));
    }
    return skin;
}

/// `rearing` is 0 flat on the ground and 1 upright. A wave of `wriggle` degrees runs along it as the phase goes round.
Posture Coiled(float rearing, float wriggle = 0.f, float phase = 0.f) {
    Posture posture = Bones()->Rest();
    float heading = 0.f;
    for (int i = 0; i < kCount; ++i) {
        const float wanted = wriggle * Wave(phase + static_cast<float>(i) / 5.f);
        // A bone inherits the turns before it, so it gets only the difference: after a heading of
        // 10 degrees, a wanted 16 is a turn of 6.
        const float turn = wanted - std::exchange(heading, wanted);
        // The bends add up along the chain: at a rearing of 1 the neck reaches -84 degrees at
        // segment 6, and the last two bring the head back to 8, nearly level.
        posture.rotations[static_cast<std::size_t>(i)] = Euler(kSegments[i].rearing * rearing, turn, 0.f);
    }
    return posture;
}

}  // namespace

void AddBody(Object& model) {
    const std::vector<Object*> bones = Bones()->BuildUnder(model);
    auto& skin = model.AddChild("Body").Add<SkinnedMeshRenderer>(
        Cached([] { return MakeMeshLater([] { return Skin().Build(); }); }),
        Cached([] { return MakeMaterial({.name = "Worm", .gloss = 0.2f}); }));
    // The order has to be that of the indices given to Bound in Skin.
    skin.Bind(std::vector<Ref<Object>>(bones.begin(), bones.end()));
    skin.shadow = Shadow::Near;
}

Clip Sway() {
    const auto sway = [](float phase) { return Coiled(0.92f + 0.06f * Crest(phase), 8.f, phase); };
    return Cached([&] { return Clip::Sampled("Sway", Bones(), 3.f, sway).Looping(); });
}

Clip Slither() {
    const auto slither = [](float phase) { return Coiled(0.8f, 24.f, phase); };
    return Cached([&] { return Clip::Sampled("Slither", Bones(), 0.8f, slither).Looping(); });
}

Clip Bite() {
    return Cached([] {
        // The same posture opens and closes the clip, so the loop has no jump.
        Posture struck = Coiled(0.5f);
        struck.rootPosition.z += 0.35f;
        return Clip::Keyed("Bite", Bones(),
                           {{0.f, struck}, {0.4f, Coiled(0.9f)}, {0.85f, Coiled(1.2f)}, {1.f, struck, Ease::InQuad}})
            .Looping();
    });
}

Clip Collapse() {
    return Cached([] {
        Posture dead = Coiled(0.6f);
        // Rolling the root lays the whole worm on its side. Its own rotation was zero here, so
        // nothing is lost.
        dead.rotations.front() = Euler(0.f, 0.f, 90.f);
        return Clip::Keyed(
            "Collapse", Bones(),
            {{0.f, Coiled(0.85f)}, {0.25f, Coiled(1.25f, 14.f), Ease::OutQuad}, {0.8f, dead, Ease::InQuad}});
    });
}

}  // namespace content::worm
