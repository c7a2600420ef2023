/*
 * Draws small scenes into pictures and compares single pixels with colours worked out by hand. The
 * Drawing fixture holds the sandbox, a camera and the last picture; Seen draws anew, then reads
 * the pixel where a world point falls, so each call shows the scene as it stands at that moment.
 * Flat gives unlit materials, so that light stays out of the sums. Quality, frame statistics and
 * the overlay are reached through global functions in render.
 */
#include "engine/render/drawing.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/primitives.h"
#include "engine/render/projector.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

constexpr Color kRed{1.f, 0.f, 0.f};
constexpr Color kGreen{0.f, 1.f, 0.f};
constexpr Color kBlue{0.f, 0.f, 1.f};
constexpr Rect kWhole{{0.f, 0.f}, {1.f, 1.f}};

// Alpha is left out. The tolerance is about 10 steps of 255 in one channel, enough for rounding.
testing::AssertionResult IsAbout(Color seen, Color wanted) {
    if (Distance(seen.Rgb(), wanted.Rgb()) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "seen: " << seen.r << ' ' << seen.g << ' ' << seen.b;
}

Asset<Material> Flat(Color color, Blend blend = Blend::Opaque) {
    return MakeMaterial({.shading = Shading::Unlit, .blend = blend, .color = color});
}

MeshRenderer& AddBox(Vec3 center, Vec3 size, Asset<Material> material = nullptr) {
    return CreateObject("Box", center).SetLocalScale(size).Add<MeshRenderer>(primitives::Cube(), std::move(material));
}

/// Red at the bottom left and green at the bottom right, blue at the top left and clear at the top right.
Asset<Texture> Quarters() {
    Picture picture{{2, 2}};
    picture.At(0, 0) = Pack(kRed);
    picture.At(1, 0) = Pack(kGreen);
    picture.At(0, 1) = Pack(kBlue);
    return MakeTexture(std::move(picture), {.smooth = false});
}

/// A camera at the origin that looks along +z, into black.
class Drawing : public testing::Test {
protected:
    Drawing() { camera.background = Background::Color; }

    Color At(Vec2 pixel) const { return Unpack(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y))); }
    /// Draws, and looks at the place where a point of the world shows.
    Color Seen(Vec3 point) {
        // The picture comes first: the member is replaced, and At reads the new one. The colour is
        // that of whatever lies in front at that pixel, not necessarily of the point.
        picture = render::DrawPicture();
        return At(camera.WorldToScreen(point));
    }
    void LookDownOnGround() {
        camera.Self().SetPosition({0.f, 8.f, -8.f}).LookAt(kZero);
        AddBox({0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
    }

    // Declared before camera because members are built in this order, so the sandbox runs before
    // CreateObject is called.
    Sandbox game{{.scenes = {{"Empty", [] {}}}}, {}, {.screenSize = {320, 240}}};
    Camera& camera = CreateObject("Camera").Add<Camera>();
    Picture picture;
};

TEST_F(Drawing, TheSunCastsShadowsNearAndFarExceptAtLowQuality) {
    LookDownOnGround();
    Atmosphere::Current().sun.direction = {1.f, -1.f, 0.f};
    // Light falls one to the right for each one down, so the crate at (-3, 3) shades the origin,
    // while (3, 0, 0) stays in the sun.
    MeshRenderer& crate = AddBox({-3.f, 3.f, 0.f}, kOne * 2.f);
    // Its right side is at x = -10 and 20 high, so its shadow reaches x = 10 and covers
    // behindTower.
    MeshRenderer& tower = AddBox({-20.f, 10.f, 90.f}, {20.f, 20.f, 40.f});
    tower.shadow = Shadow::Far;
    const Vec3 behindTower{0.f, 0.f, 85.f};
    camera.Self().LookAt({0.f, 0.f, 10.f});

    const Color sunny = Seen({3.f, 0.f, 0.f});
    for (const auto quality : {render::Quality::Mid, render::Quality::Ultra, render::Quality::High}) {
        render::SetQuality(quality);
        EXPECT_LT(Seen(kZero).r, sunny.r * 0.8f);
        EXPECT_LT(Seen(behindTower).r, sunny.r * 0.8f);
        EXPECT_TRUE(IsAbout(Seen({3.f, 0.f, 0.f}), sunny));
    }

    crate.shadow = Shadow::None;
    tower.SetEnabled(false);
    EXPECT_TRUE(IsAbout(Seen(kZero), sunny));
    EXPECT_TRUE(IsAbout(Seen(behindTower), sunny));

    // The crate casts again, so only the low quality can keep the origin lit.
    crate.shadow = Shadow::Near;
    render::SetQuality(render::Quality::Low);
    EXPECT_TRUE(IsAbout(Seen(kZero), sunny));
}

TEST_F(Drawing, PointLightsAndProjectorsReachOnlyTheirOwnPatch) {
    LookDownOnGround();
    Atmosphere::Current().sun.intensity = 0.f;
    const Color plain = Seen(kZero);

    Light& lamp = CreateObject("Lamp", {-4.f, 1.f, 0.f}).Add<Light>();
    lamp.color = kRed;
    // The origin is √17, about 4.1, from the lamp and so just outside its range.
    lamp.range = 3.5f;
    Projector& marker = CreateObject("Marker", {4.f, 5.f, 0.f}, Euler(90.f, 0.f, 0.f)).Add<Projector>();
    marker.material = Flat(kGreen, Blend::Alpha);

    EXPECT_GT(Seen({-4.f, 0.f, 0.f}).r, plain.r + 0.2f);
    EXPECT_NEAR(Seen({-4.f, 0.f, 0.f}).b, plain.b, 0.02f);
    EXPECT_TRUE(IsAbout(Seen({4.f, 0.f, 0.f}), kGreen));
    EXPECT_TRUE(IsAbout(Seen(kZero), plain));
}

TEST_F(Drawing, FogGrowsEvenlyWithDepthAndThickFogHidesTheSky) {
    AddBox({0.f, 0.f, 30.5f}, {10.f, 10.f, 1.f}, Flat(kRed));
    Atmosphere::Current().fog = {.enabled = true, .color = kBlue, .start = 20.f, .end = 60.f};
    camera.background = Background::Sky;
    const Vec3 sky{0.f, 50.f, 100.f};
    // The box's front is at depth 30, and fog runs from 20 to 60: (30 - 20) / 40 = 0.25.
    EXPECT_TRUE(IsAbout(Seen({4.f, 0.f, 30.f}), Lerp(kRed, kBlue, 0.25f)));
    EXPECT_TRUE(IsAbout(Seen(sky), kBlue));

    Atmosphere::Current().fog.enabled = false;
    EXPECT_TRUE(IsAbout(Seen({0.f, 0.f, 30.f}), kRed));
    EXPECT_GT(Seen(sky).g, 0.5f);
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeenAndJoinsWhatIsAlike) {
    const auto paint = Flat(kRed);
    // These three are the only boxes that count; those below lie behind, too far, past their draw
    // distance, on a masked layer or are disabled.
    for (const float x : {-2.f, 0.f, 2.f}) AddBox({x, 0.f, 10.f}, kOne, paint);
    AddBox({0.f, 0.f, -10.f}, kOne, paint);
    AddBox({0.f, 0.f, 500.f}, kOne, paint);
    AddBox({0.f, 2.f, 50.f}, kOne, paint).drawDistance = 40.f;
    AddBox({0.f, 2.f, 10.f}, kOne, paint).Self().SetLayer(21);
    AddBox({0.f, -2.f, 10.f}, kOne, paint).SetEnabled(false);
    camera.layers = ~LayerMask::Of({21});
    auto& ball = CreateObject("Ball", {0.f, 9.f, 80.f}).Add<MeshRenderer>(primitives::Sphere(), paint);
    // At about 80 away, beyond 60, the ball is drawn as a cube and so joins the boxes' draw call:
    // 4 cubes of 12 triangles.
    ball.simpler = {{60.f, primitives::Cube()}};

    EXPECT_TRUE(IsAbout(Seen({2.f, 0.f, 10.f}), kRed));
    EXPECT_EQ(render::LastFrame().triangles, 4 * 12);
    EXPECT_EQ(render::LastFrame().drawCalls, 1);
}

TEST_F(Drawing, SeeThroughSurfacesBlendFromBackToFrontAndHideBehindWalls) {
    const Vec3 pane{4.f, 4.f, 0.1f};
    // Blend stays Opaque here, yet the sums below need this pane blended: an alpha under 1 is
    // enough. Panes are added nearest first, so the renderer has to sort them.
    AddBox({0.f, 0.f, 5.f}, pane, Flat(kRed.WithAlpha(0.5f)));
    AddBox({0.f, 0.f, 8.f}, pane, Flat(kGreen.WithAlpha(0.5f), Blend::Alpha));
    MeshRenderer& wall = AddBox({0.f, 0.f, 10.f}, pane, Flat(kBlue));
    AddBox({0.f, 0.f, 12.f}, pane, Flat(kGreen, Blend::Additive));
    // Back to front: half green over blue is (0, 0.5, 0.5), and half red over that is (0.5, 0.25,
    // 0.25). The additive pane is hidden.
    EXPECT_TRUE(IsAbout(Seen(kForward), {0.5f, 0.25f, 0.25f}));

    // With alpha 0 the wall vanishes and no longer hides the pane behind: half green over green
    // stays green, then half red gives (0.5, 0.5, 0).
    wall.FirstMaterial()->color.a = 0.f;
    EXPECT_TRUE(IsAbout(Seen(kForward), {0.5f, 0.5f, 0.f}));
}

TEST_F(Drawing, ShowsFrontsOnlyEvenWhenMirroredAndTakesAMaterialForEachSection) {
    MeshData shifted = primitives::Cube()->Data();
    for (Vertex& vertex : shifted.vertices) vertex.position.x += 2.f;
    const MeshData parts[] = {primitives::Cube()->Data(), shifted};
    auto& pair = CreateObject("Pair", {0.f, 0.f, 5.f}).Add<MeshRenderer>(MakeMesh(parts));
    pair.materials = {Flat(kRed), Flat(kGreen)};
    // Mirroring puts the second cube at x = -2 and reverses the winding of every triangle; if that
    // were not allowed for, the backs would show instead, with the blue box in front of them.
    pair.Self().SetLocalScale({-1.f, 1.f, 1.f});
    AddBox({0.f, 0.f, 5.f}, kOne * 0.5f, Flat(kBlue));  // inside the first
    AddBox(kZero, kOne * 2.f, Flat(kWhite));            // around the camera

    EXPECT_TRUE(IsAbout(Seen({0.f, 0.f, 5.f}), kRed));
    EXPECT_TRUE(IsAbout(Seen({-2.f, 0.f, 5.f}), kGreen));
}

TEST_F(Drawing, FollowsChangesToMeshesAndTexturesAndFindsPages) {
    const std::vector<Picture> pages{Picture{{2, 2}, Pack(kRed)}, Picture{{2, 2}, Pack(kGreen)}};
    const auto material = MakeMaterial({.shading = Shading::Unlit, .texture = MakeTexture(pages, {})});
    const auto mesh = MakeMeshLater([] { return primitives::Cube()->Data(); });
    CreateObject("Block", {0.f, 0.f, 5.f}).Add<MeshRenderer>(mesh, material);
    EXPECT_TRUE(IsAbout(Seen(kForward), kRed));

    // Edits the first page only; the second stays green for the check below.
    material->texture->Edit() = Picture{{2, 2}, Pack(kBlue)};
    EXPECT_TRUE(IsAbout(Seen(kForward), kBlue));

    mesh->Rebuild([](MeshData& data) {
        data = primitives::Cube()->Data();
        for (Vertex& vertex : data.vertices) vertex.page = 1.f;
    });
    EXPECT_TRUE(IsAbout(Seen(kForward), kGreen));
    EXPECT_THROW(mesh->Rebuild([](MeshData& data) { data.indices = {0, 1, 2}; }), std::invalid_argument);
}

TEST_F(Drawing, BonesCarryTheirVertices) {
    MeshData data = primitives::Cube()->Data();
    // The weight is the share of the second bone: the top follows hips and head half and half, the
    // bottom the hips alone.
    for (const Vertex& vertex : data.vertices) data.skin.push_back({{0, 1}, vertex.position.y > 0.f ? 0.5f : 0.f});
    Object& body = CreateObject("Body", {0.f, 0.f, 6.f});
    Object& hips = body.AddChild("Hips", kDown, Euler(0.f, 40.f, 0.f));
    Object& head = hips.AddChild("Head", kUp * 2.f);
    const Ref<Object> bones[] = {hips, head};
    // The pose at Bind counts as rest, so the turned and lowered hips do not yet move the cube.
    body.Add<SkinnedMeshRenderer>(MakeMesh(data), Flat(kRed)).Bind(bones);
    EXPECT_TRUE(IsAbout(Seen({0.f, 0.8f, 5.5f}), kBlack));

    head.Move(kUp * 2.f);  // half of which reaches the top face
    // The top rises from 0.5 by half of 2, to 1.5.
    EXPECT_TRUE(IsAbout(Seen({0.f, 1.4f, 5.5f}), kRed));
    EXPECT_TRUE(IsAbout(Seen({0.f, 1.6f, 5.5f}), kBlack));

    body.Move(kBack * 100.f);  // as a ragdoll leaves its root behind
    // The head goes with its parent, so the cube is drawn round (2, 0, 6), far from its own
    // object.
    hips.SetPosition({2.f, -1.f, 6.f});
    EXPECT_TRUE(IsAbout(Seen({2.f, 0.f, 5.5f}), kRed));
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsAndTargets) {
    Camera& inset = CreateObject("Inset").Add<Camera>();
    inset.viewport = {{0.5f, 0.5f}, {1.f, 1.f}};
    inset.background = Background::Color;
    inset.backgroundColor = kGreen;
    inset.depth = 1.f;
    camera.backgroundColor = kBlue;
    picture = render::DrawPicture();
    EXPECT_TRUE(IsAbout(At({300.f, 200.f}), kGreen));
    EXPECT_TRUE(IsAbout(At({300.f, 100.f}), kBlue));

    // Now drawn first, so the main camera, which fills the screen, paints over it.
    inset.depth = -1.f;
    picture = render::DrawPicture();
    EXPECT_TRUE(IsAbout(At({300.f, 200.f}), kBlue));

    inset.target = MakeTexture(Picture{{16, 16}});
    render::ScreenOverlay().AddRect({{0.f, 0.f}, {100.f, 100.f}}, kWhole, kWhite, inset.target);
    picture = render::DrawPicture();
    // The viewport now applies to the target: its upper right quarter is green, and the rest stays
    // clear and lets the main camera's blue through.
    EXPECT_TRUE(IsAbout(At({75.f, 75.f}), kGreen));
    EXPECT_TRUE(IsAbout(At({75.f, 25.f}), kBlue));
}

TEST_F(Drawing, TheOverlayIsUprightClippedBlendedAndEnlargedWithThePicture) {
    render::ScreenOverlay().AddRect({{0.f, 0.f}, {100.f, 100.f}}, kWhole, kWhite, Quarters());
    render::ScreenOverlay().AddRect({{0.f, 0.f}, {320.f, 240.f}}, kWhole, kWhite.WithAlpha(0.5f), nullptr,
                                    {{50.f, 0.f}, {200.f, 50.f}});
    for (const int enlargement : {1, 2}) {
        picture = render::DrawPicture(enlargement);
        const auto scale = static_cast<float>(enlargement);
        EXPECT_EQ(picture.Size(), Int2(320, 240) * enlargement);
        EXPECT_TRUE(IsAbout(At(Vec2{49.f, 25.f} * scale), kRed));
        // Clipping starts at x = 50, where half white over green gives (0.5, 1, 0.5); pixel 49 is
        // still plain red.
        EXPECT_TRUE(IsAbout(At(Vec2{50.f, 25.f} * scale), {0.5f, 1.f, 0.5f}));
        EXPECT_TRUE(IsAbout(At(Vec2{25.f, 75.f} * scale), kBlue));
        EXPECT_TRUE(IsAbout(At(Vec2{75.f, 75.f} * scale), kBlack));
    }
}

TEST_F(Drawing, APictureKeepsNoBuffersOfItsSizeOnceTheNextFrameIsDrawn) {
    // In use, not merely kept by the allocator; 0 under the address sanitizer, which looks for leaks itself.
    const auto heapBytes = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    AddBox({0.f, 0.f, 10.f}, kOne);
    const auto showFrame = [] {
        render::DrawFrame();  // into the buffers that the context has of its own, as into a window
        glFinish();           // as showing it does; until then, the driver's threads may still hold the picture's
    };
    const auto takePicture = [&](int enlargement) {
        EXPECT_EQ(render::DrawPicture(enlargement).Size(), Int2(320, 240) * enlargement);
        showFrame();
    };
    takePicture(2);  // the renderer's programs and the box, for good
    const std::size_t before = heapBytes();
    for (const int enlargement : {4, 2}) {
        takePicture(enlargement);
        // The driver's own working memory grows a little with the largest frame that it has drawn; 1280 x 960 in
        // colour and depth alone are 9.8 MB. On a busy machine its threads may still be reading the picture's buffers
        // when they are deleted, and then it frees them at a later frame's flush.
        for (int frame = 0; frame < 3 && heapBytes() >= before + 3'000'000; ++frame) showFrame();
        EXPECT_LT(heapBytes(), before + 3'000'000) << enlargement;
    }
}

TEST_F(Drawing, SpritesLinesParticlesAndOverlaysShowInTheWorld) {
    Object& icon = CreateObject("Icon", {-3.f, 2.f, 10.f});
    icon.Add<SpriteRenderer>(Sprite{.texture = Quarters(), .size = {200.f, 200.f}});
    Object& rope = CreateObject("Rope", {0.f, -3.f, 10.f});
    auto& line = rope.Add<LineRenderer>(RibbonStyle{0.5f, 0.5f, kRed, kBlue}, Flat(kWhite, Blend::Alpha));
    line.inWorldSpace = false;
    line.points = {kLeft * 4.f, kLeft * 3.f, kRight * 4.f};
    CreateObject("Puff", {3.f, 2.f, 10.f})
        .Add<ParticleEmitter>(ParticleStyle{.burst = 2, .keys = {{.color = kGreen.WithAlpha(0.4f), .glow = 1.f}}},
                              Flat(kWhite, Blend::Alpha));
    CreateObject("Sign", {0.f, 0.f, 10.f}).Add<OverlayRenderer>().overlay.AddRect(kWhole, kWhole, kBlue, nullptr);
    game.RunFrames();

    EXPECT_TRUE(IsAbout(Seen({-3.5f, 1.5f, 10.f}), kRed));
    // The colour runs by length, not by point: x = 0 is 4 of 8 along, so half; the extra point at
    // -3 would shift it if points were counted.
    EXPECT_TRUE(IsAbout(Seen({0.f, -3.f, 10.f}), Lerp(kRed, kBlue, 0.5f)));
    // Two particles lie on each other, and with full glow each adds 0.4 of green: 0.8.
    EXPECT_TRUE(IsAbout(Seen({3.f, 2.f, 10.f}), kGreen.Shaded(0.8f)));
    EXPECT_TRUE(IsAbout(Seen({0.5f, 0.5f, 10.f}), kBlue));
    // Seen from behind, the sprite is mirrored, so green comes to the left.
    icon.SetRotation(Euler(0.f, 180.f, 0.f));
    EXPECT_TRUE(IsAbout(Seen({-3.5f, 1.5f, 10.f}), kGreen));
}

TEST(DrawingAcrossRuns, AnAssetThatOutlivesOneRunIsDrawnInTheNext) {
    // Made before the sandbox and kept through Restart, so the second run must draw a texture that
    // the first has already used.
    const auto texture = Quarters();
    Sandbox game;
    for (int run = 0; run < 2; ++run) {
        render::ScreenOverlay().AddRect({{0.f, 0.f}, {100.f, 100.f}}, kWhole, kWhite, texture);
        EXPECT_EQ(render::DrawPicture().At(10, 10), Pack(kRed));
        game.Restart();
    }
}

}  // namespace
