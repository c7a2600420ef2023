/*
 * Runs the camera demo scenes on simulated keys, mouse and touch, and checks the camera's
 * position, yaw, range and focus. A typical case opens a scene, notes a starting value, feeds
 * input, lets game time pass and compares, so the order of waits and readings matters. One
 * parameterised run only holds keys in each start scene, the panel cases click rows of on-screen
 * menus, and the touch cases share a two-finger gesture. The final case leaves the demos for the
 * city and visits three props that act on the camera.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/scenes/demos/demos.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/input/input_manager.h"
#include "support/demo.h"
#include "support/on_foot.h"

namespace {

using namespace engine;
using namespace KavoGame::Character;

constexpr Vec2 kMiddle = DemoScene::kMiddle;
// Positions for ClickRow, which counts rows from 0. The tests click row 0 of a panel before they
// use the rest of it.
constexpr Vec2 kEffectsPanel{10.f, 310.f};
constexpr Vec2 kModesPanel{200.f, 310.f};
constexpr Vec2 kLivePanel{200.f, 10.f};

struct EveryDemo : testing::TestWithParam<std::string> {};

TEST_P(EveryDemo, TakesAnyKeyWithoutAnError) {
    DemoScene game{GetParam()};
    for (const Key key : {Key::W, Key::Space, Key::MouseRight, Key::Tab, Key::MouseLeft, Key::Q, Key::C, Key::O, Key::R,
                          Key::H, Key::Escape}) {
        game.Hold(key, 0.2f);
    }
    EXPECT_GT(game.Camera().Position().y, 0.f);
}

// The names come from the scene list, so a start scene added there is covered without a change
// here. They also become test names, which GoogleTest accepts only if unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryDemo,
                         testing::ValuesIn(GameDefinition{.scenes = content::demos::Scenes()}.StartNames()),
                         [](const auto& scene) { return scene.param; });

TEST(DemoCameras, TheDummyWalksAndEachCollisionAlgorithmKeepsTheCameraOutOfTheGate) {
    for (const auto& [scene, algorithm] :
         {std::pair{"DemoThirdPerson", "Simple"}, {"DemoSpherical", "Spherical"}, {"DemoVolumetric", "Volumetric"}}) {
        SCOPED_TRACE(scene);
        DemoScene game{scene};
        const auto parameters = CollisionSystem::CameraCollision::Instance()->Self().Get<Config::Config>();
        EXPECT_EQ(parameters->GetSelection("CollisionAlgorithm"), algorithm);
        game.Hold(Key::W, 1.f);
        EXPECT_NEAR(game.Figure().Position().z, 5.f, 0.7f);

        // With the figure at z 18.5, a camera beyond 16.6 is less than 1.9 m behind it, so it has
        // been pulled in instead of going into the gate.
        game.Figure().SetPosition({2.6f, 0.f, 18.5f});
        game.Wait(1.f);
        EXPECT_GT(game.Camera().Position().z, 16.6f);
    }
}

TEST(DemoCameras, TabLocksTheMouseToLookAroundAndRPutsTheCameraBack) {
    DemoScene game{"DemoThirdPerson"};
    game.Wait(1.f);
    // Before Tab this movement must leave the yaw alone; the same one after Tab turns it by over
    // 10 degrees, and Escape does not undo the turn.
    game.MouseBy({200.f, 0.f});
    game.Press(Key::Tab);
    EXPECT_NEAR(game.Yaw(), 0.f, 0.1f);
    game.MouseBy({200.f, 0.f});
    game.Press(Key::Escape);
    EXPECT_GT(game.Yaw(), 10.f);
    game.Press(Key::R);
    EXPECT_NEAR(game.Yaw(), 0.f, 0.1f);
}

TEST(DemoCameras, TheFirstPersonHidesTheBodyAndLooksWithTheLockedMouse) {
    Playtest game{"DemoFirstPerson"};
    const auto body = DemoScene::Figure().GetInChildren<SkinnedMeshRenderer>();
    // The wait returns the time since it began, so a step put in front of it would shorten the 0.1
    // s expected here.
    EXPECT_NEAR(game.WaitUntil([&] { return !body->IsEnabled(); }), 0.1f, 0.045f);
    EXPECT_NEAR(DemoScene::Camera().Position().y, 1.7f, 0.05f);

    game.Press(Key::Tab);
    // 100 pixels give 0.3 radians, about 17.2 degrees. At that rate 2000 pixels would be 6
    // radians, so the pitch has to stop at its limit of 80 degrees.
    game.MouseBy({100.f, -2000.f});
    game.RunFrames();
    EXPECT_NEAR(DemoScene::Yaw(), Degrees(0.3f), 0.1f);
    EXPECT_NEAR(EulerAngles(DemoScene::Camera().Rotation()).x, 80.f, 0.1f);
    DemoScene::Manager().SetMode(nullptr);
    EXPECT_TRUE(body->IsEnabled());
}

TEST(DemoCameras, TheFirstPersonPresetWalksCrouchesAndFires) {
    DemoScene game{"DemoShooter"};
    game.Press(Key::Tab);
    game.Hold(Key::W, 0.6f);
    EXPECT_GT(game.Camera().Position().z, 1.5f);
    game.Hold(Key::C, 0.5f);
    EXPECT_NEAR(game.Camera().Position().y, 1.1f, 0.05f);

    auto& worm = *FindObject("CaveWorm")->Get<CharacterController::HitEntity>();
    // Lowers the aim a little. The button is then held down so that firing goes on until the worm
    // is dead.
    game.MouseBy({0.f, -15.f});
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return worm.IsDead(); });
}

TEST(DemoCameras, TheStrategyViewTurnsAndZoomsWithinItsLimits) {
    DemoScene game{"DemoStrategy"};
    EXPECT_NEAR(game.Yaw(), -45.f, 0.01f);
    game.Hold(Key::LeftBracket, 0.2f);
    EXPECT_GT(game.Yaw(), -35.f);
    game.Hold(Key::RightBracket, 0.2f);
    EXPECT_NEAR(game.Yaw(), -45.f, 0.01f);
    // DragMouse leaves the button down, so a KeyUp has to follow. These 100 pixels turn the view
    // by about 17.2 degrees, from -45 to about -27.8.
    game.DragMouse(Key::MouseMiddle, {100.f, 0.f});
    game.KeyUp(Key::MouseMiddle);
    EXPECT_NEAR(game.Yaw(), -45.f + Degrees(0.3f), 0.1f);

    // Sixty turns of the wheel are enough to reach either end, so the range must stand at its
    // limit: 2 after zooming in, 50 after zooming out.
    for (const auto& [notches, limit] : {std::pair{1.f, 2.f}, {-1.f, 50.f}}) {
        for (int turn = 0; turn < 60; ++turn) {
            game.Scroll(notches);
            game.RunFrames(3);
        }
        EXPECT_NEAR(game.Range(), limit, 0.01f);
    }
    game.Hold(Key::Equals, 0.3f);
    EXPECT_LT(game.Range(), 48.f);
}

TEST(DemoCameras, TheStrategyViewPansByKeysBorderAndDragAndStopsBeyondTheMapsEdge) {
    DemoScene game{"DemoStrategy"};
    game.Hold(Key::W, 0.5f);
    game.Wait(0.6f);
    const Vec3 ahead = game.Focus();
    EXPECT_GT(ahead.z, 2.f);
    // At a yaw of -45 degrees forward is about (-0.71, 0, 0.71), so a straight pan ahead gives an
    // x equal to minus z.
    EXPECT_NEAR(ahead.x, -ahead.z, 0.01f);
    game.MouseTo({640.f, 1.f});
    game.WaitUntil([&] { return game.Focus().z < 0.f; }, 2.f);

    float farthest = 0.f;
    for (int drag = 0; drag < 8; ++drag) {
        game.MouseTo({900.f, 600.f});
        game.Wait(0.25f);
        game.DragMouse(Key::MouseLeft, {-400.f, -500.f});
        game.Wait(0.25f);
        // Read while the button is still down: a drag may pull the view 5 m past the edge at 50,
        // and the release lets it slide back. Each pass overwrites the value, so the last drag is
        // the one judged.
        farthest = game.Focus().z;
        game.KeyUp(Key::MouseLeft);
    }
    EXPECT_NEAR(farthest, 55.f, 0.01f);
    game.Wait(2.f);
    EXPECT_NEAR(game.Focus().z, 50.f, 0.01f);
}

TEST(DemoCameras, TheRolePlayViewFollowsTheDummyToAClickAndTiltsWithTheZoom) {
    DemoScene game{"DemoRolePlay"};
    const Vec3 goal{2.f, 0.f, 5.f};
    const Vec3 start = game.Camera().Position();
    game.MouseTo(game.PixelOf(goal));
    game.Press(Key::MouseRight);
    game.Wait(3.f);
    EXPECT_LT(Distance(game.Figure().Position(), goal), 1.05f);
    // The figure starts at the origin, so its position is also the way it has come, and the camera
    // must have moved by the same vector.
    EXPECT_LT(Distance(game.Camera().Position() - start, game.Figure().Position()), 0.05f);

    for (const auto& [key, pitch] : {std::pair{Key::Equals, 30.f}, {Key::Minus, 65.f}}) {
        game.Hold(key, 2.f);
        EXPECT_NEAR(EulerAngles(game.Camera().Rotation()).x, pitch, 0.1f);
    }
}

TEST(DemoCameras, AClickFindsTheGroundUnderItsTriggersAndOnlyTriggersGiveTheOrigin) {
    DemoScene game{"DemoRolePlay"};
    const Vec3 goal{2.f, 0.f, 5.f};
    CreateObject("Mist").SetPosition(goal + Vec3{0.f, 0.5f, 0.f}).Add<BoxCollider>(Vec3{1.f}).SetTrigger(true);
    game.Wait(0.1f);
    const auto ground = Input::GameInput::FindWaypointPosition(DemoScene::PixelOf(goal));
    ASSERT_TRUE(ground);
    EXPECT_LT(Distance(*ground, goal), 0.05f);

    // The view turned to the open sky, where nothing is met, and then with a cloud of mist in the way.
    game.Camera().SetRotation(LookRotation(kUp, kForward));
    EXPECT_FALSE(Input::GameInput::FindWaypointPosition(kMiddle));
    CreateObject("Cloud")
        .SetPosition(game.Camera().Position() + kUp * 5.f)
        .Add<BoxCollider>(Vec3{2.f})
        .SetTrigger(true);
    // A result holding the zero vector, unlike the empty one above: a trigger was met, but no
    // ground behind it.
    EXPECT_EQ(Input::GameInput::FindWaypointPosition(kMiddle), Vec3{});
}

TEST(DemoCameras, TheOrbitTurnsZoomsPansAndMovesToADoubleClick) {
    DemoScene game{"DemoOrbit"};
    const float yaw = game.Yaw();
    const float range = game.Range();
    game.DragMouse(Key::MouseRight, {100.f, 0.f});
    game.KeyUp(Key::MouseRight);
    EXPECT_NEAR(game.Yaw(), yaw + 30.f, 0.1f);
    game.Scroll(2.f);
    game.Wait(0.3f);
    EXPECT_LT(game.Range(), range - 0.5f);
    EXPECT_LT(Length(game.Focus()), 0.05f);

    game.DragMouse(Key::MouseLeft, {-100.f, 0.f});
    game.KeyUp(Key::MouseLeft);
    EXPECT_GT(Dot(game.Focus(), game.Camera().Right()), 1.f);

    const Vec3 spot{-2.f, 0.f, 1.f};
    game.MouseTo(game.PixelOf(spot));
    // A gap of 0.3 s is too long for a double click, 0.1 s is short enough. The distance check
    // opens both passes, so on the second it proves that the slow pair has not moved the focus.
    for (const float pause : {0.3f, 0.1f}) {
        EXPECT_GT(Distance(game.Focus(), spot), 2.f);
        game.Press(Key::MouseMiddle);
        game.Wait(pause);
        game.Press(Key::MouseMiddle);
        game.Wait(0.7f);
    }
    EXPECT_LT(Distance(game.Focus(), spot), 0.1f);
}

TEST(DemoCameras, TheLookAtViewStaysInPlaceAndTurnsAfterTheDummy) {
    DemoScene game{"DemoLookAt"};
    const Vec3 place = game.Camera().Position();
    game.Press(Key::Space);
    game.Wait(7.f);
    EXPECT_GT(game.Figure().Position().x, 13.f);
    EXPECT_EQ(game.Camera().Position(), place);
    EXPECT_LT(Distance(game.PixelOf(game.Figure().Position() + kUp), kMiddle), 10.f);
}

TEST(DemoCameras, TheDebugViewFliesAndTheEmptyOneDoesNot) {
    for (const auto& [scene, flies] : {std::pair{"DemoDebug", true}, {"DemoEmpty", false}}) {
        DemoScene game{scene};
        const Vec3 place = game.Camera().Position();
        const float yaw = game.Yaw();
        game.Press(Key::Tab);
        game.MouseBy({100.f, 0.f});
        game.Hold(Key::S, 1.f);
        // One second of S covers 5 m where the view can fly.
        EXPECT_NEAR(Distance(game.Camera().Position(), place), flies ? 5.f : 0.f, 0.15f);
        EXPECT_NEAR(game.Yaw() - yaw, flies ? Degrees(0.3f) : 0.f, 0.1f);
    }
}

TEST(DemoCameras, TheCustomPresetZoomsPansAndSendsWithTheLeftButton) {
    DemoScene game{"DemoCustomInput"};
    const Vec3 goal{3.f, 0.f, -3.f};
    game.ClickAt(game.PixelOf(goal));
    game.WaitUntil([&] { return Distance(game.Figure().Position(), goal) < 1.f; }, 4.f);
    game.Scroll(3.f);
    game.MouseTo(kMiddle);
    game.DragMouse(Key::MouseLeft, {200.f, 0.f});
    EXPECT_LT(game.Range(), 19.f);
    EXPECT_LT(Dot(game.Focus(), game.Camera().Right()), -3.f);
}

TEST(DemoPanels, EachEffectButtonMovesTheCamera) {
    DemoScene game{"DemoThirdPerson"};
    game.ClickRow(kEffectsPanel, 0);
    for (int row = 1; row <= 8; ++row) {
        // The reset and three seconds of rest let the last effect fade, so that the pose taken
        // next is a steady base for the coming one.
        game.Press(Key::R);
        game.Wait(3.f);
        const Pose rest = game.Camera().WorldPose();
        game.ClickRow(kEffectsPanel, row);
        // A shake follows noise of a new pattern each run, which may turn the camera by as little as a fifth of a
        // degree.
        game.WaitUntil(
            [&] {
                // A roll about the line of sight changes neither the position nor the forward
                // vector, so the up vector is compared as well.
                const Quat turned = game.Camera().Rotation();
                return Distance(game.Camera().Position(), rest.position) > 0.1f ||
                       AngleBetween(turned * kForward, rest.rotation * kForward) > 0.05f ||
                       AngleBetween(turned * kUp, rest.rotation * kUp) > 0.05f;
            },
            1.f);
        ASSERT_FALSE(HasFailure()) << "button " << row;
    }
}

TEST(DemoPanels, ALiveSliderChangesTheViewAtOnceAndAModeButtonOnlyThePreset) {
    DemoScene game{"DemoStrategy"};
    game.ClickRow(kLivePanel, 0);
    game.MouseTo({1050.f, 720.f - 78.f});
    game.RunFrames(2);
    game.DragMouse(Key::MouseLeft, {215.f, 0.f});
    game.RunFrames();
    EXPECT_EQ(game.Manager().EngineCamera->fieldOfView, 100.f);
    EXPECT_LT(Length(game.Focus()), 0.01f) << "the slider has dragged the map too";
    game.KeyUp(Key::MouseLeft);

    game.ClickRow(kModesPanel, 0);
    game.ClickRow(kModesPanel, 4);
    EXPECT_EQ(Input::InputManager::Instance().InputPreset, Input::InputPreset::Orbit);
    EXPECT_EQ(game.Manager().GetCameraMode()->Type(), Modes::Type::RTS);
}

struct DemoTouch : testing::Test {
    /// Two fingers on either side of `middle`, the second at `arm(t)` from it as t goes from 0 to 1.
    void Gesture(Vec2 middle, const std::function<Vec2(float)>& arm) {
        // The fingers lie opposite each other, so they are twice the arm's length apart. Dividing
        // the frame by 30 makes the last move land on t = 1.
        game.FingerDown(middle - arm(0.f), 0);
        game.FingerDown(middle + arm(0.f), 1);
        for (int frame = 1; frame <= 30; ++frame) {
            game.RunFrames();
            game.FingerMove(middle - arm(static_cast<float>(frame) / 30.f), 0);
            game.FingerMove(middle + arm(static_cast<float>(frame) / 30.f), 1);
        }
        game.FingerUp(0);
        game.FingerUp(1);
        game.Wait(0.3f);
    }

    DemoScene game{"DemoTouch"};
};

TEST_F(DemoTouch, APinchZoomsAndATwistTurns) {
    Gesture({1140.f, 360.f}, [](float t) { return Vec2{20.f + 60.f * t, 0.f}; });
    EXPECT_LT(game.Range(), 17.f);
    EXPECT_NEAR(game.Yaw(), -45.f, 0.01f);

    const float range = game.Range();
    // The arm keeps its 70 pixels and sweeps one radian, about 57 degrees, so the yaw may change
    // but not the range.
    Gesture({1140.f, 130.f}, [](float t) { return Vec2{std::cos(t), std::sin(t)} * 70.f; });
    EXPECT_GT(game.Yaw(), -25.f);
    EXPECT_NEAR(game.Range(), range, 0.01f);
    EXPECT_LT(Length(game.Focus()), 0.01f);
}

TEST_F(DemoTouch, TheStickAndThePanAreaMoveTheView) {
    game.Drag({450.f, 150.f}, {450.f, 250.f}, 0.6f);
    game.Wait(0.3f);
    const Vec3 ahead = game.Focus();
    EXPECT_GT(Dot(ahead, game.Camera().Forward()), 2.f);
    game.Drag({1200.f, 600.f}, {1050.f, 600.f});
    EXPECT_GT(Dot(game.Focus() - ahead, game.Camera().Right()), 3.f);
}

TEST_F(DemoTouch, TheButtonLetsTheCameraPanelTurnTheViewUntilItIsTappedAgain) {
    // Both passes tap the same spot, so the first tap switches turning on and the second switches
    // it off; an identical drag then shows the difference.
    for (const bool turns : {true, false}) {
        game.TapAt({918.f, 82.f});
        game.RunFrames(2);
        const float yaw = game.Yaw();
        game.Drag({700.f, 400.f}, {900.f, 400.f});
        EXPECT_EQ(game.Yaw() > yaw + 10.f, turns);
    }
}

TEST(CityCameraVolumes, TheArchTheBandstandAndTheMetroEachWorkTheCamera) {
    using content::Prop;
    OnFoot game;
    game.DoWithoutTraffic();
    const auto visit = [&](Prop prop) {
        const auto& props = content::city::TheLayout().props;
        // The layout must contain the prop, for the search result is read straight away.
        game.Teleport(std::ranges::find(props, prop, &content::city::PlacedProp::prop)->pose.position + kUp);
        game.Wait(0.5f);
    };
    // Taken once and read after each visit, which relies on the same camera mode staying in charge
    // throughout.
    const Config::Config& parameters = *CameraManager::Instance().GetCameraMode()->Configuration();

    visit(Prop::Arch);
    game.Wait(1.f);
    EXPECT_EQ(parameters.GetFloat("Distance"), 2.5f);
    visit(Prop::Bandstand);
    EXPECT_EQ(parameters.GetCurrentMode(), Symbol{"Crouch"});
    visit(Prop::MetroEntrance);
    EXPECT_TRUE(FindComponent<Effects::Earthquake>()->Playing());
    game.Wait(0.5f);
    EXPECT_EQ(parameters.GetFloat("Distance"), 4.f);
}

}  // namespace
