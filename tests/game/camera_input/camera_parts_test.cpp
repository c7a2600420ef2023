/*
 * Checks the small parts that the camera and its input are built from: parameter sets, input
 * slots, noise, a spring, interpolation, drawing helpers, files and a button that follows a
 * virtual one. The tests share no fixture; one that needs a scene opens its own Sandbox. Where
 * timing matters, a test steps frames or calls the update itself, so that a result belongs to a
 * known number of steps.
 */
#include <gmock/gmock.h>

#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/controls/buttons.h"
#include "game/camera_input/effects/noise.h"
#include "game/camera_input/effects/spring.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"
#include "game/camera_input/utils/interpolation.h"
#include "game/camera_input/utils/io.h"
#include "game/camera_input/utils/ring_primitive.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace KavoGame::Character;

TEST(CameraParameters, ABlendStartsFromWhereTheLastOneStood) {
    Sandbox game{[] { CreateObject("Mode").Add<Config::ThirdPersonConfig>().ResourceAsset = ""; }};
    Config::Config& config = *FindComponent<Config::Config>();
    config.Transitions["Aim"] = 0.4f;
    EXPECT_FALSE(config.SetCameraMode("Default"));
    EXPECT_FALSE(config.SetCameraMode("Nowhere"));

    ASSERT_TRUE(config.SetCameraMode("Aim"));
    game.RunFrames(10);
    EXPECT_NEAR(config.GetFloat("FOV"), 47.5f, 0.01f);
    config.SetCameraMode("Default");
    game.RunFrames();
    // One frame moves the value about 1.1 up from the 47.5 where the unfinished blend stood, with
    // no jump to either end first.
    EXPECT_NEAR(config.GetFloat("FOV"), 48.6f, 0.1f);

    config.AddMode("Odd");
    // A number asked of a bool entry and of a removed one both read -1; a missing bool reads false
    // and a missing vector kZero. With the name of a set, these getters don't throw, while the
    // form without one throws for an unknown key.
    config.Params["Odd"]["FOV"] = Config::BoolParam{true};
    config.Params["Odd"].Remove("Distance");
    config.Transitions["Odd"] = 0.f;
    config.SetCameraMode("Odd");
    game.RunFrames();
    EXPECT_EQ(config.GetFloat("Odd", "FOV"), -1.f) << "a set is read as it is stored, not through \"Default\"";
    EXPECT_EQ(config.GetFloat("Odd", "Distance"), -1.f);
    EXPECT_FALSE(config.GetBool("Odd", "Nowhere"));
    EXPECT_EQ(config.GetVector3("Odd", "Distance"), kZero);
    EXPECT_TRUE(config.GetBool("Odd", "FOV"));
    EXPECT_EQ(config.GetFloat("Default", "AutoTurnMinSpeed"), -1.f);
    EXPECT_THROW(config.GetFloat("AutoTurnMinSpeed"), std::out_of_range) << "the current values have every key";

    config.Params["Odd"]["Pick"] = Config::SelectionParam{1, {"Near", "Far"}};
    // An unknown name leaves the index at 1, "Far". An index isn't checked when it is set: 2 is
    // stored, and the read that follows throws.
    config.SetSelection("Odd", "Pick", "Nowhere");
    EXPECT_EQ(config.GetSelection("Odd", "Pick"), "Far");
    config.SetSelection("Odd", "Pick", "Near");
    EXPECT_EQ(config.GetSelection("Pick"), "Near");
    config.SetSelection("Odd", "Pick", 2);
    EXPECT_THROW(config.GetSelection("Pick"), std::out_of_range) << "an index past the items names none of them";
}

TEST(InputSlots, GroupsBlockAPresetButNotPushedValues) {
    using namespace Input;
    Sandbox game{[] {
        Object& object = CreateObject("CameraInput");
        object.Add<ThirdPersonInput>();
        object.Add<CustomInput>();
        object.Add<InputManager>();
    }};
    InputManager& input = InputManager::Instance();
    // Fire belongs to the blocked group and Aim doesn't, so the same preset fills one slot and
    // leaves the other invalid.
    input.EnableInputGroup(InputGroup::Character, false);
    input.InputPreset = InputPreset::Orbit;
    input.GameUpdate();
    EXPECT_TRUE(input.GetInput(InputType::Aim).Valid);
    EXPECT_FALSE(input.GetInput(InputType::Fire).Valid);

    input.InputPreset = InputPreset::Custom;
    input.GameUpdate();
    EXPECT_FALSE(input.GetInput(InputType::Aim).Valid);
    FindComponent<CustomInput>()->OnFire(true);
    input.GameUpdate();
    EXPECT_TRUE(input.GetInput(InputType::Fire, false));
}

TEST(CameraNoise, IsZeroOnTheLatticeAndSmoothBetween) {
    Sandbox game;
    const Effects::Perlin noise;
    EXPECT_EQ(noise.Noise(3.f) + noise.Noise(-7.f, 300.f) + noise.Noise(1.f, 2.f, 3.f), 0.f);
    float largest = 0.f;
    // The walk starts below zero and goes past 256, where classic Perlin noise repeats its table,
    // so a seam at either place would break the limit of 0.03 for a step of 0.01.
    for (float x = -2.f; x < 258.f; x += 0.01f) {
        ASSERT_NEAR(noise.Noise(x, 0.3f), noise.Noise(x + 0.01f, 0.3f), 0.03f) << x;
        largest = std::max(largest, noise.Noise(x, 0.3f));
    }
    EXPECT_THAT(largest, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.75f)));

    const Effects::FractalNoise fractal{1.27f, 2.04f, 8.36f, noise};
    // 8.36 octaves give 8 whole ones and 9 exponents. These are equal, about 0.404 each, and don't
    // shrink from octave to octave.
    EXPECT_EQ(fractal.WholeOctaves(), 8);
    EXPECT_THAT(fractal.Exponents(), testing::Each(testing::FloatEq(std::pow(2.04f, -1.27f))));
    EXPECT_EQ(fractal.Exponents().size(), 9u);
}

TEST(CameraSpring, StepsItsVelocityBeforeItsDistance) {
    Effects::Spring spring;
    spring.Setup(1.f, 1.f, 100.f, 0.f);
    // Velocity goes first: 0 - 100 * 1 * 0.01 = -1, then 1 - 1 * 0.01 = 0.99. The next step makes
    // it -1.99 and moves by 0.0199. Moving before the velocity changed would leave 1 after the
    // first step.
    EXPECT_FLOAT_EQ(spring.Calculate(0.01f), 0.99f);
    EXPECT_FLOAT_EQ(spring.Calculate(0.01f), 0.99f - 0.0199f);

    // Setup also clears the velocity; the -1.99 left from above would otherwise spoil the 2 * 0.1
    // = 0.2 expected here.
    spring.Setup(2.f, 0.f, 100.f, 0.f);
    spring.AddForce(2.f);
    EXPECT_FLOAT_EQ(spring.Calculate(0.1f), 0.2f) << "a push is a change of velocity, whatever the mass";
    spring.Setup(1.f, 0.f, 0.f, 5.f);
    spring.AddForce(1.f);
    EXPECT_FLOAT_EQ(spring.Calculate(0.1f), 0.05f) << "damping slows it in the same step";
}

TEST(CameraUtilities, BlendsWrapsAndSmoothsAsTheModesExpect) {
    using namespace Utils;
    // The weight runs backwards in LerpS3: 1 gives the start and 0 the end.
    EXPECT_EQ(Interpolation::LerpS3(0.f, 10.f, 1.f), 0.f);
    EXPECT_EQ(Interpolation::LerpS3(0.f, 10.f, 0.f), 10.f);
    EXPECT_EQ(Interpolation::LerpS2(0.f, 10.f, 0.5f), 6.25f);
    EXPECT_EQ(Interpolation::LerpS(0.f, 10.f, 0.5f), 5.f);
    // A single turn is added or taken off: 13 - 6.283 = 6.717, which is still beyond pi.
    for (const auto& [angle, wrapped] : {std::pair{7.f, 0.717f}, {-7.f, -0.717f}, {13.f, 6.717f}}) {
        float turned = angle;
        Math::ToPIRange(turned);
        EXPECT_NEAR(turned, wrapped, 1e-3f) << angle;
    }
    // An empty range gives 1 and no division by zero.
    EXPECT_EQ(Math::NormalizeValueInRange(5.f, 10.f, 10.f), 1.f);

    float velocity = 0.f;
    // SmoothDamp changes the velocity it is given, so the two calls that are compared need one
    // each.
    float shortest = 0.f;
    EXPECT_EQ(Math::SmoothDamp(0.f, 1.f, velocity, 0.f, kInfinity, 0.02f),
              Math::SmoothDamp(0.f, 1.f, shortest, 0.0001f, kInfinity, 0.02f));
    velocity = -1.f;
    EXPECT_EQ(Math::SmoothDamp(2.f, 2.f, velocity, 0.3f, kInfinity, 0.02f), 2.f) << "at the target it stays";
    EXPECT_EQ(velocity, 0.f);

    Sandbox game;
    Mesh mesh{[] { return MeshData{}; }};
    for (const auto& [asked, built] : {std::pair{2, 3}, {500, 100}}) {
        RingPrimitive::GenerateGeometry(mesh, 3.f, 3.f, asked, 0.1f);
        EXPECT_EQ(mesh.TriangleCount(), 2 * built) << asked;
    }
}

TEST(CameraUtilities, NearPlaneCornersDebugSpheresAndFiles) {
    using namespace Utils;
    Sandbox game;
    const Camera& camera = CreateObject("Camera", {1.f, 2.f, 3.f}, Euler(10.f, 50.f, 0.f)).Add<Camera>();
    EXPECT_LT(Distance(Math::GetNearPlanePoints(camera)[2], camera.ViewportToWorld({1.f, 1.f, camera.nearClip})),
              1e-3f);

    // 25 calls leave 20 objects, so the number of spheres stops there. The last argument keeps one
    // shown for three frames; the fourth hides it.
    for (int i = 0; i < 25; ++i) DebugDraw::Sphere(kZero, 1.f, kWhite, 3);
    const Object& spheres = DebugDraw::Instance().Self();
    EXPECT_EQ(spheres.ChildCount(), 20);
    game.RunFrames(3);
    EXPECT_TRUE(spheres.Child(0).IsActive());
    game.RunFrames();
    EXPECT_FALSE(spheres.Child(0).IsActive());

    const std::filesystem::path folder = game.ProfileFolder();
    EXPECT_THROW(IO::WriteTextFile(folder / "a/b/one.TXT", "1"), std::runtime_error) << "into no folder";
    std::filesystem::create_directories(folder / "a/b");
    IO::WriteTextFile(folder / "a/b/one.TXT", "1");
    IO::CopyDirs(folder / "a", folder / "c");
    EXPECT_FALSE(IO::CopyFile(folder / "a/b/one.TXT", folder / "c/b/one.TXT", false));
    IO::DeleteDir(folder / "a");
    EXPECT_EQ(IO::ReadTextFile(folder / "a/b/one.TXT"), std::nullopt);
    EXPECT_EQ(IO::ReadTextFile(folder / "c/b/one.TXT"), "1");
}

TEST(InputButton, ClicksItsButtonOnceInTheFrameAfterTheVirtualButtonWentDown) {
    Sandbox game{[] {
        Object& object = CreateObject("Shoot");
        object.Add<ui::Button>();
        object.Add<KavoGame::GlobalComponent::InputButton>().InputButtonName = "Fire";
    }};
    int clicks = 0;
    FindComponent<ui::Button>()->Clicked.Add([&] { ++clicks; });
    VirtualButton fire;
    fire.Press("Fire");
    EXPECT_EQ(clicks, 0);
    game.RunFrames();
    EXPECT_EQ(clicks, 1);
    game.RunFrames(3);
    EXPECT_EQ(clicks, 1) << "held, not pressed again";
}

}  // namespace
