/*
 * Drives the player's camera through real input and through its own interface, and measures where
 * it ends up. Most tests stand in a bare yard, in a touch or a desktop variant; one walks the city
 * to see leaves fade. They cover looking, the stick and the panels, then walls and fences, mode
 * changes, effects and parameter files. Yaw is in radians and pitch in degrees, and positions are
 * read only after frames have run, because the camera moves with the frames.
 */
#include "engine/render/camera.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "game/camera_input/collision/markers.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "support/camera_yard.h"
#include "support/city_walk.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace KavoGame::Character;
using KavoGame::Vehicle::VehicleType;
namespace Controls = KavoGame::GlobalComponent::Controls;

constexpr RunSettings kPhone{.screenSize = {1920, 1080}, .touchControls = true};
// Finger distances are in pixels while the controls work in points: a drag of 54 pixels is 36
// points.
constexpr float kPixelsPerPoint = 1.5f;
constexpr Vec2 kOnTheStick{300.f, 300.f};
constexpr Vec2 kOnTheLookArea{1100.f, 700.f};

class Yard : public testing::Test, protected CameraYard {
protected:
    // The yard is a base class and the game a member, so the yard's own fields exist by the time
    // the game calls Build.
    explicit Yard(const RunSettings& settings) : game{[this] { Build(); }, settings} {}

    float Yaw() const { return Utils::Math::YawOf(Camera().Forward()); }
    // In degrees and positive downwards, unlike Yaw, which is in radians.
    float PitchDown() const { return AngleDifference(0.f, EulerAngles(Camera().Rotation()).x); }
    // Belongs to the mode that is active now, so after a change of mode this is another
    // configuration.
    Config::Config& Parameters() const { return *manager->GetCameraMode()->Configuration(); }
    static Vec2 Move() { return Input::InputManager::Instance().GetInput(Input::InputType::Move, Vec2{}); }

    Playtest game;
};

struct TouchCamera : Yard {
    TouchCamera() : Yard{kPhone} {}
};

struct DesktopCamera : Yard {
    DesktopCamera() : Yard{{}} {}
};

TEST_F(TouchCamera, StaysBehindAtFirstThenTurnsByADragAndDriftsBack) {
    // The camera ignores the look area for about the first second. The other touch tests wait 1.1
    // seconds for the same reason.
    game.Drag(kOnTheLookArea, kOnTheLookArea + Vec2{300.f, 100.f}, 0.5f);
    EXPECT_NEAR(Yaw(), 0.f, 1e-4f);
    game.Wait(0.6f);

    game.Drag(kOnTheLookArea, kOnTheLookArea + Vec2{54.f, 0.f});
    // 36 points at 0.00625 radians each.
    EXPECT_NEAR(Yaw(), 0.225f, 1e-3f);
    // The view rests for about a second after the drag before it drifts back. The threshold lies
    // just under 0.225, so the wait ends soon after the drift begins.
    EXPECT_NEAR(game.WaitUntil([&] { return Yaw() < 0.22f; }), 1.1f, 0.08f);
    game.Wait(1.f);
    EXPECT_LT(Yaw(), 0.1f);

    // From a height of 700 on a screen of 1080, a finger has room for one long drag down but only
    // 380 pixels up, so the way up takes four drags. Both ways run into the limit of 80 degrees.
    for (const float pixels : {-690.f, 370.f, 370.f, 370.f, 370.f}) {
        game.Drag(kOnTheLookArea, kOnTheLookArea + Vec2{0.f, pixels});
        if (pixels < 0.f) {
            EXPECT_NEAR(PitchDown(), 80.f, 0.01f);
        }
    }
    EXPECT_NEAR(PitchDown(), -80.f, 0.01f);
}

TEST_F(TouchCamera, TheStickAnswersInStepsAndRunningSidewaysSwingsTheCamera) {
    // Pushes the stick sideways by a share of 100 points, which is 150 pixels at full, and returns
    // the raw axis one frame later.
    const auto push = [&](float share) {
        game.FingerMove(kOnTheStick + Vec2{share * 100.f * kPixelsPerPoint, 0.f});
        game.RunFrames();
        return Controls::GetAxis("Horizontal");
    };
    game.Wait(1.1f);
    game.FingerDown(kOnTheStick);
    game.RunFrames();
    // The axis has steps and is not proportional: 0.5 gives nothing, 0.6 a quarter and 0.71 the
    // full value.
    EXPECT_EQ(push(0.6f), 0.25f);
    EXPECT_EQ(push(0.5f), 0.f);
    game.RunFrames(10);

    EXPECT_EQ(push(0.71f), 1.f);
    // The raw axis jumps to 1 at once, but the movement made from it is smoothed and needs a few
    // more frames.
    EXPECT_NEAR(Move().x, 0.404f, 1e-3f);
    game.RunFrames(8);
    EXPECT_EQ(Move().x, 1.f);

    game.Wait(0.4f);
    const float before = Yaw();
    game.Wait(1.f);
    // Running sideways turns the camera by one radian a second.
    EXPECT_NEAR(Yaw() - before, 1.f, 0.02f);
}

TEST_F(TouchCamera, TwoThumbsDoNotDisturbEachOtherAndLookingWorksAfterAiming) {
    game.Wait(1.1f);
    const Vec2 aimButton = game.Locate("Aim");
    // Finger 0 pushes the stick up by 200 pixels, past its full 150, and finger 1 then holds the
    // aim button.
    const auto bothDown = [&] {
        game.FingerDown(kOnTheStick, 0);
        game.RunFrames();
        game.FingerMove(kOnTheStick + Vec2{0.f, 200.f}, 0);
        game.FingerDown(aimButton, 1);
        game.RunFrames(3);
    };

    bothDown();
    game.FingerUp(0);
    game.RunFrames(5);
    // The stick's finger is gone, yet the other one still aims and fires.
    EXPECT_TRUE(Controls::GetButton("Aim") && Controls::GetButton("Fire"));
    EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
    // The finger on the aim button also looks: 54 pixels to the left give the same angle as on the
    // look area.
    game.FingerMove(aimButton - Vec2{54.f, 0.f}, 1);
    game.RunFrames(2);
    EXPECT_NEAR(Yaw(), -0.225f, 1e-3f);
    game.FingerUp(1);
    game.RunFrames(2);

    // Now the other finger leaves first, and the stick has to stay fully forward.
    bothDown();
    game.FingerUp(1);
    game.RunFrames(2);
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1.f);

    // Measured as a difference, since the drags before have already turned the view.
    const float before = Yaw();
    game.Drag(kOnTheLookArea, kOnTheLookArea + Vec2{54.f, 0.f});
    EXPECT_NEAR(Yaw() - before, 0.225f, 1e-3f);
}

TEST_F(TouchCamera, ALookLetGoWhileAimingLeavesTheCameraToTheNextFinger) {
    game.Wait(1.1f);
    const Vec2 aimButton = game.Locate("Aim");
    game.FingerDown(kOnTheLookArea, 0);
    game.RunFrames();
    game.FingerMove(kOnTheLookArea + Vec2{30.f, 0.f}, 0);
    game.FingerDown(aimButton, 1);
    game.RunFrames(2);
    // The looking finger goes first and the aiming one second. After that nothing may still tie
    // finger 0 to the look area, because the same finger takes the stick next.
    game.FingerUp(0);
    game.RunFrames(2);
    game.FingerUp(1);
    game.RunFrames(2);

    game.FingerDown(kOnTheStick, 0);
    game.RunFrames();
    float looked = 0.f;
    for (int step = 1; step <= 10; ++step) {
        game.FingerMove(kOnTheStick + Vec2{0.f, 20.f * static_cast<float>(step)}, 0);
        game.RunFrames();
        // Keeps the largest value of all steps, as a look of a single frame would be gone by the
        // end.
        looked = std::max(looked, std::abs(Controls::GetAxis("Vertical_R")));
    }
    EXPECT_EQ(looked, 0.f) << "the stick has worked the look area";
}

TEST_F(TouchCamera, EachPanelTakesOverTheAxesAndAClosedOneLetsGo) {
    game.FingerDown(kOnTheLookArea);
    game.RunFrames();
    game.FingerMove(kOnTheLookArea + 50.f);
    game.RunFrames();
    // The panel changes in the middle of a drag, so the finger is lifted when its own panel is no
    // longer the active one.
    Controls::SetControlsByVehicle(VehicleType::Moto);
    game.FingerUp();
    game.Wait(0.5f);
    EXPECT_FALSE(game.CanTap("GetOut"));

    game.FingerDown(game.Locate("Brake"));
    game.RunFrames();
    EXPECT_EQ(Controls::GetAxis("Vertical"), -1.f);
    game.FingerUp();
    // The button to get out comes later than the panel itself.
    game.WaitUntil([&] { return game.CanTap("GetOut"); }, 5.f);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.f);

    for (const VehicleType type : {VehicleType::Car, VehicleType::Bike, VehicleType::Tank, VehicleType::OnFoot}) {
        Controls::SetControlsByVehicle(type);
        game.Wait(2.f);
        game.ExpectCleanLayout();
    }
    // Changing from on foot to a boat keeps a panel with Sprint on it.
    Controls::SetControlsByVehicle(VehicleType::Boat);
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("Sprint"));
    // The drag that the first panel never saw end must not live on in the axis.
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.f);
}

TEST_F(DesktopCamera, KeysMoveAndTheMouseLooks) {
    game.Hold(Key::W, 1.2f);
    EXPECT_NEAR(player->Position().z, 5.8f, 0.3f);
    game.MouseBy({200.f, 0.f});
    game.RunFrames(2);
    // 200 units of mouse movement at 0.0024 radians each.
    EXPECT_NEAR(Yaw(), 0.48f, 0.01f);

    game.KeyDown(Key::MouseRight);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(manager->EngineCamera->fieldOfView, 40.f);
    // On the desktop, aiming does not fire, unlike the aim button on a touch screen.
    EXPECT_FALSE(Controls::GetButton("Fire"));
    game.ExpectCleanLayout();

    Controls::SetControlsByVehicle(VehicleType::Tank);
    game.KeyDown(Key::S);
    game.KeyDown(Key::A);
    game.Wait(0.5f);
    EXPECT_EQ(Vec2(Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical")), Vec2(-1.f));
    // The right mouse button is still held, but a tank has no aiming of this kind.
    EXPECT_FALSE(Controls::GetButton("Aim"));
}

TEST_F(DesktopCamera, WallsPullItInAndFencesFade) {
    // Distance along z only, which is enough while the camera looks straight ahead from behind the
    // player.
    const auto distance = [&] { return -Camera().Position().z + player->Position().z; };
    Parameters().SetFloat("Default", "Distance", 5.f);
    // The wall is 1 thick around -3.5, so its near face is 3 behind the player. The volumetric way
    // stops 1 short of it, at 2, and the other two stop 0.5 short, at 2.5.
    Object& wall = CreateObject("Wall", {0.f, 0.f, -3.5f});
    wall.Add<BoxCollider>(Vec3{10.f, 10.f, 1.f});
    auto& collision = *FindComponent<Config::CollisionConfig>();
    for (const auto& [algorithm, expected] : {std::pair{"Volumetric", 2.f}, {"Spherical", 2.5f}, {"Simple", 2.5f}}) {
        collision.SetSelection("Default", "CollisionAlgorithm", std::string_view{algorithm});
        game.Wait(3.f);
        EXPECT_NEAR(distance(), expected, 0.01f) << algorithm;
    }
    // The near face is now 0.6 behind the player. Keeping 0.5 clear would leave 0.1, but the
    // camera comes no nearer than 0.5.
    wall.SetPosition({0.f, 0.f, -1.1f});
    game.Wait(3.f);
    EXPECT_NEAR(distance(), 0.5f, 0.01f);
    Destroy(wall);

    const Asset<Material> wire = MakeMaterial();
    // Both fences share one material, and the second appears when it is already faded. The opacity
    // must stay at 0.5 and not be halved again, and the value to restore must still be 1.
    for (const float z : {-2.f, -3.f}) {
        Object& fence = CreateObject("Fence", {0.f, 0.f, z}).SetTag("CameraTransparent");
        fence.Add<BoxCollider>(Vec3{10.f, 10.f, 0.1f});
        fence.Add<MeshRenderer>(primitives::Cube(), wire);
        game.Wait(1.f);
    }
    // Objects with this tag do not pull the camera in.
    EXPECT_NEAR(distance(), 5.f, 0.01f);
    EXPECT_NEAR(wire->color.a, 0.5f, 0.001f);
    game.Hold(Key::W, 3.f);
    EXPECT_EQ(wire->color.a, 1.f);

    player->SetPosition(kZero);
    game.Wait(1.f);
    ASSERT_LT(wire->color.a, 0.6f);
    // The restart comes while the material is faded, and the material has to get its opacity back
    // even so.
    game.Restart();
    EXPECT_EQ(wire->color.a, 1.f);
}

/// The city's leaves fade by their material, which every crown shares and nothing else does.
TEST(CityCamera, SeesThePlayerThroughTheLeavesOverheadAndEveryCrownFadesAlike) {
    using namespace content::city;
    CityWalk game{"Plaza"};
    OnFoot::DoWithoutTraffic();
    const auto opacity = [](const Object& object) { return object.Get<MeshRenderer>()->FirstMaterial()->color.a; };
    /// Of those named so, but for `other`.
    const auto nearest = [](std::string_view name, Vec3 point, Ref<Object> other = {}) {
        // Compares the centre of each collider's bounds, not the object's own position, and stays
        // empty if nothing of that name is found.
        Ref<Object> found;
        float least = kInfinity;
        for (const Ref<CollisionSystem::TransparentCollision>& marker :
             FindComponents<CollisionSystem::TransparentCollision>()) {
            const Ref<Object> each{marker->Self()};
            const float distance = Distance(each->Get<Collider>()->WorldBounds().Center(), point);
            if (each->Name() == name && each != other && distance < least) {
                std::tie(found, least) = std::pair{each, distance};
            }
        }
        return found;
    };

    const Fixture& hedge = *std::ranges::find(TheLayout().fixtures, "Hedge", &Fixture::name);
    const Ref<Object> leaves = nearest("Hedge", hedge.solids.front().center);
    ASSERT_TRUE(leaves);

    // Under a tree, with the camera up in its crown
    const PlacedProp& tree = *std::ranges::min_element(TheLayout().props, {}, [&](const PlacedProp& each) {
        return each.prop == content::Prop::Tree ? Distance(each.pose.position, game.Position()) : kInfinity;
    });
    game.GoTo(tree.pose.position + kRight * 2.5f, 90.f);
    // Looking down lifts the camera, which here puts it among the leaves.
    game.Look(kRight + kDown * 0.7f);
    game.Wait(1.f);
    const Ref<Object> crown = nearest("Crown", tree.pose.position + kUp * 5.f);
    ASSERT_TRUE(crown);
    // Makes sure of the setup: the camera really is inside the crown, so the fading below has its
    // cause.
    EXPECT_TRUE(crown->Get<Collider>()->WorldBounds().Contains(Camera::Main()->Self().Position()));
    EXPECT_LT(opacity(*crown), 0.6f);
    const Ref<Object> another = nearest("Crown", tree.pose.position, crown);
    // This crown is not in the way. It fades only because it shares the material.
    EXPECT_EQ(opacity(*another), opacity(*crown));
    EXPECT_EQ(opacity(*leaves), 1.f) << "a hedge is drawn with a material of its own kind";
    // Only the camera sees the crown: a shot through it goes on.
    const Vec3 middle = crown->Get<Collider>()->WorldBounds().Center();
    // The ray starts 10 before the centre and runs 20, right through the crown. It may hit
    // something behind, but not the crown itself.
    const auto shot = physics::CastRay({middle + kBack * 10.f, kForward}, 20.f);
    EXPECT_TRUE(!shot || shot->collider->Self().Name() != "Crown");

    game.Hold(Key::W, 2.f);
    game.Wait(1.f);
    EXPECT_EQ(opacity(*crown), 1.f);
    EXPECT_EQ(opacity(*another), 1.f);

    // A scene that ends while the leaves are faded leaves their material, which the next scene shares, as it was.
    game.GoTo(tree.pose.position + kRight * 2.5f, 90.f);
    game.Look(kRight + kDown * 0.7f);
    game.Wait(1.f);
    // Held here because the crown goes with its scene, while the material has to be looked at
    // afterwards.
    const Asset<Material> leavesMaterial = crown->Get<MeshRenderer>()->FirstMaterial();
    ASSERT_LT(leavesMaterial->color.a, 0.6f);
    scenes::Load("Game");
    game.RunFrames(3);
    EXPECT_EQ(leavesMaterial->color.a, 1.f);
}

TEST(TunedCamera, BlendsBetweenItsModesWithoutAJumpFarFromTheOrigin) {
    CameraYard yard;
    Playtest game{[&] { yard.Build(true); }};
    yard.player->SetPosition({150.f, 0.f, 150.f});
    game.Wait(2.f);
    EXPECT_GT(Distance(yard.Camera().Position(), yard.player->Position()), 3.5f);

    // Counts the blends that finish, one for each of the four modes.
    int finished = 0;
    yard.manager->RegisterTransitionCallback([&] { ++finished; });
    for (const auto& mode : {yard.vehicleMode, yard.manager->CameraModeOnFly, yard.manager->CameraModeOnDead,
                             yard.manager->ActivateModeOnStart}) {
        for (int frame = 0; frame < 75; ++frame) {
            const Pose before = yard.Camera().WorldPose();
            // The same mode is set again in every frame, which must not start the blend anew;
            // otherwise it would not finish within the 75 frames.
            yard.manager->SetMode(mode);
            // Time stands still for frames 10 to 14, in the middle of a blend, and this must cause
            // no jump either.
            time::SetScale(frame >= 10 && frame < 15 ? 0.f : 1.f);
            game.RunFrames();
            ASSERT_LT(Distance(before.position, yard.Camera().Position()), 0.35f) << mode->Self().Name() << frame;
            ASSERT_LT(AngleBetween(before.rotation, yard.Camera().Rotation()), 4.f) << mode->Self().Name() << frame;
        }
    }
    EXPECT_EQ(finished, 4);
}

TEST_F(DesktopCamera, InAVehicleItBacksOffAndSwingsBehindTheTravelAndInFlightItDivesToo) {
    // Moves the player step by step, so that the camera can take its speed from the change of
    // position.
    const auto travel = [&](Vec3 velocity, float seconds) {
        for (float t = 0.f; t < seconds; t += time::Step()) {
            player->Move(velocity * time::Step());
            game.RunFrames();
        }
    };
    manager->SetMode(vehicleMode);
    travel({40.f, 0.f, 0.f}, 4.f);
    EXPECT_NEAR(Degrees(Yaw()), 90.f, 1.f);
    EXPECT_NEAR(Distance(Flat(Camera().Position()), player->Position()), 4.f, 0.05f);

    player->SetPosition({0.f, 100.f, 0.f});
    manager->SetMode(manager->CameraModeOnFly, true);
    travel({0.f, -10.f, 10.f}, 3.f);
    // Falling 10 for every 10 forward is a slope of 45 degrees, and the camera takes on that
    // pitch.
    EXPECT_NEAR(PitchDown(), 45.f, 1.f);
}

TEST_F(DesktopCamera, AVehicleCameraSwingsOnAfterAFrameAtATenthOfTheSpeedThatStartedIt) {
    const auto travel = [&](Vec3 velocity, float seconds) {
        for (float t = 0.f; t < seconds; t += time::Step()) {
            player->Move(velocity * time::Step());
            game.RunFrames();
        }
    };
    manager->SetMode(vehicleMode);
    travel({40.f, 0.f, 0.f}, 3.f);
    ASSERT_NEAR(Degrees(Yaw()), 90.f, 1.f);

    // One frame measured at exactly a tenth of the speed that starts a swing, in km/h
    const Vec3 from = player->Position();
    const Vec3 to = from + Vec3{0.05f, 0.f, 0.f};
    // Worked out from the two positions to get the same rounding as a measurement of the movement;
    // the factor 3.6 turns metres a second into km/h.
    const float speed = Length((to - from) / time::Delta()) * 3.6f;
    // Dividing by 0.1 and multiplying again need not give the same float, so the loops move the
    // value by the smallest steps until it does. With a frame of 1/60 second, 0.05 is 10.8 km/h
    // and the start speed comes to about 108.
    float starts = speed / 0.1f;
    while (starts * 0.1f < speed) starts = std::nextafter(starts, kInfinity);
    while (starts * 0.1f > speed) starts = std::nextafter(starts, 0.f);
    ASSERT_EQ(starts * 0.1f, speed);
    Parameters().SetFloat("Default", "WhenRotateSpeed", starts);
    player->SetPosition(to);
    game.RunFrames();

    // 5 a second is 18 km/h: too slow to start a swing, but enough to keep one going.
    travel({0.f, 0.f, 5.f}, 3.f);
    EXPECT_NEAR(Degrees(Yaw()), 0.f, 5.f) << "below the start speed, the swing goes on";
}

TEST_F(DesktopCamera, TheShopCameraDriftsToItsItemAndIgnoresAChangeOfStance) {
    Object& item = CreateObject("Stand", {10.f, 0.f, 10.f}).AddChild("Gun", {0.f, 1.f, 0.f});
    manager->SetCameraTarget(item);
    // The stance must have no effect here, so the camera still comes to rest 2 to the left of the
    // gun and looks along x.
    manager->SetMode(shopMode)->SetCameraConfigMode("Crouch");
    game.Wait(15.f);
    EXPECT_LT(Distance(Camera().Position(), {8.f, 1.f, 10.f}), 0.05f);
    EXPECT_GT(Camera().Forward().x, 0.99f);
}

TEST_F(DesktopCamera, EveryEffectMovesItAndAPauseHoldsItStill) {
    using namespace Effects;
    EffectManager& effects = *EffectManager::Instance();
    // Plays an effect from rest and returns its largest deviation, in degrees of turn or in units
    // of distance, whichever is greater. The wait at the start lets the effect before it die away.
    const auto disturbance = [&](Effect& effect) {
        game.Wait(1.2f);
        const Pose rest = Camera().WorldPose();
        float most = 0.f;
        effect.Play();
        game.WaitUntil([&] {
            // The distance between two unit vectors is nearly their angle in radians when the
            // angle is small.
            const float turned = Degrees(Distance(Camera().Forward(), rest.rotation * kForward));
            most = std::max({most, turned, Distance(Camera().Position(), rest.position)});
            return !effect.Playing();
        });
        return most;
    };
    game.Wait(4.f);
    // The kinds run from 0 to 6, so 7 gives nothing.
    EXPECT_FALSE(effects.Create(static_cast<Type>(7)));

    Fall& fall = effects.Create<Fall>();
    fall.ImpactVelocity = 10.f;
    // Create hands out the same effect for a kind each time, so what is set here also holds when
    // the loop below asks for it by number.
    effects.Create<FireKick>().KickAngle = 3.f;
    effects.Create<SprintShake>().Speed = effects.Create<Earthquake>().Speed = 300.f;
    for (SpringEffect* spring :
         std::initializer_list<SpringEffect*>{&effects.Create<Stomp>(), &effects.Create<Explosion>()}) {
        spring->Mass = spring->Distance = 1.f;
        spring->Strength = 100.f;
    }
    for (int type = 0; type < 7; ++type)
        EXPECT_GT(disturbance(*effects.Create(static_cast<Type>(type))), 0.05f) << type;
    EXPECT_GT(disturbance(fall), 0.15f);

    // A kick that takes no time has to reach its full angle at once.
    effects.Create<FireKick>().KickTime = 0.f;
    EXPECT_GT(disturbance(effects.Create<FireKick>()), 2.f) << "at once at the full angle of 3 degrees";

    fall.Play();
    game.RunFrames(5);
    time::SetScale(0.f);
    // One frame passes at zero scale before the position is noted. From then on it must match
    // exactly, though the fall is still under way.
    game.RunFrames();
    const Vec3 paused = Camera().Position();
    game.RunFrames(20);
    EXPECT_EQ(Camera().Position(), paused);
}

TEST_F(DesktopCamera, AMalformedEntryOfAParameterFileIsSkippedAndTheRestHolds) {
    Config::Config& parameters = Parameters();
    parameters.SetFloat("Default", "Distance", 7.f);
    parameters.SetFloat("Default", "FOV", 77.f);
    // The file will also lack an entry, which must not keep the others from being read.
    parameters.Params["Aim"].Remove("Distance");
    const std::filesystem::path file = game.ProfileFolder() / "parameters.json";
    parameters.Serialize(file);

    std::string text = files::Read(file).value();
    // Breaks the first entry that has a range. The field of view then falls back to 60 in place of
    // 77, while the distance of 7 from the same file still holds.
    text.replace(text.find("Range"), 5, "Rogue");
    parameters.ResourceAsset = text;
    parameters.LoadDefault();
    game.Wait(1.f);
    EXPECT_FLOAT_EQ(manager->EngineCamera->fieldOfView, 60.f);
    EXPECT_NEAR(Camera().Position().z, -7.f, 0.01f);

    // When the whole text is unreadable, the distance returns to its default of 2.
    parameters.ResourceAsset = "{ not a file";
    parameters.LoadDefault();
    game.Wait(3.f);
    EXPECT_NEAR(Camera().Position().z, -2.f, 0.01f);
}

}  // namespace
