/*
 * Checks that a camera's conversions between world, screen, viewport and clip space agree with
 * each other and with known points, and which camera counts as the main one. Each test makes its
 * own Sandbox, whose screen is 1280 x 720 here.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

// A macro, so that a failure names the caller's line; takes Vec2 and Vec3 alike.
#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 2e-2f)

TEST(Camera, ProjectsFromTheBottomLeftWithAVerticalFieldOfView) {
    Sandbox game;
    Camera& camera =
        CreateObject("Camera", {0.f, 1.f, 0.f}, Euler(0.f, 90.f, 0.f)).SetLocalScale(kOne * 3.f).Add<Camera>();
    camera.fieldOfView = 90.f;

    EXPECT_CLOSE(camera.WorldToScreen({10.f, 1.f, 0.f}), Vec3(640.f, 360.f, 10.f));
    // At 90 degrees half the height equals the depth, so 10 up and 10 to the right at depth 10 is
    // 360 pixels each way from the centre: 640 + 360 and 360 + 360.
    EXPECT_CLOSE(camera.WorldToScreen({10.f, 11.f, -10.f}), Vec3(1000.f, 720.f, 10.f));
    EXPECT_CLOSE(camera.WorldToScreen({-10.f, 11.f, -10.f}), Vec3(280.f, 0.f, -10.f)) << "behind it, so mirrored";
    // Depth is exactly 0 here, where a plain division would give infinity.
    EXPECT_TRUE(IsFinite(camera.WorldToScreen({0.f, 5.f, 0.f})));
}

TEST(Camera, PointsRaysAndTheMatrixAgree) {
    Sandbox game;
    Camera& camera = CreateObject("Camera", {3.f, 4.f, 5.f}, Euler(20.f, 130.f, 10.f)).Add<Camera>();
    camera.viewport = {{0.5f, 0.25f}, {0.9f, 1.f}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen{700.f, 600.f, 25.f};
        const Vec3 point = camera.ScreenToWorld(onScreen);
        EXPECT_CLOSE(camera.WorldToScreen(point), onScreen);

        const Ray ray = camera.RayThroughScreen(onScreen);
        EXPECT_NEAR(camera.WorldToScreen(ray.origin).z, camera.nearClip, 1e-4f);
        EXPECT_CLOSE(ray.At(Distance(ray.origin, point)), point);

        const Vec4 clip = camera.ViewProjection() * Vec4{point, 1.f};
        // Maps clip space from -1..1 to 0..1; the viewport's x runs from pixel 640 to 1152, so 700
        // becomes 60 / 512, about 0.117.
        EXPECT_CLOSE(Vec2{clip} / clip.w * 0.5f + 0.5f, camera.ScreenToViewport(onScreen));

        const auto sees = [&](Vec3 place) {
            return camera.Sees(Bounds::Around(camera.ViewportToWorld(place), kOne * 0.1f));
        };
        EXPECT_TRUE(sees({0.98f, 0.02f, 50.f}));
        EXPECT_FALSE(sees({1.05f, 0.5f, 50.f}));
        EXPECT_FALSE(sees({0.5f, 0.5f, camera.farClip + 1.f}));
        EXPECT_FALSE(sees({0.5f, 0.5f, -1.f}));
    }
}

TEST(Camera, TheMainOneIsTheLowestThatDrawsOntoTheScreen) {
    Sandbox game;
    EXPECT_FALSE(Camera::Main());
    Camera& map = CreateObject("Map").Add<Camera>();
    map.depth = -5.f;
    // The map has the lowest depth but draws into a texture, so it does not count.
    map.target = MakeTexture(Picture{{8, 8}});
    Camera& cutscene = CreateObject("Cutscene").Add<Camera>();
    cutscene.depth = 1.f;
    Camera& player = CreateObject("Player").Add<Camera>();

    EXPECT_EQ(Camera::Main().Pointer(), &player);
    player.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Pointer(), &cutscene);
}

}  // namespace
