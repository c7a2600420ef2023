/*
 * Builds the game's camera as a tree of objects under one root. Input, collision and effects come
 * first, then the eye that carries the camera and its manager, then one object per mode. The
 * manager is given its target and the modes that it has fields for; the vehicle and shop modes go
 * back to the caller beside the root and the manager.
 */
#include "content/templates/camera_rig.h"

#include "content/layers.h"
#include "engine/audio/sound_source.h"
#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/simple_modes.h"
#include "game/camera_input/modes/third_person_camera_mode.h"
#include "game/camera_input/modes/travel_camera_modes.h"
#include "game/camera_input/utils/camera_instance.h"

namespace content {

using namespace engine;
using namespace KavoGame::Character;
using namespace KavoGame::GlobalComponent;

namespace {

/// Where the camera is until its mode first places it, in the target's space.
constexpr Vec3 kFirstView{0.f, 1.7f, -3.6f};

// The manager and both effects share one object, and the manager goes on first.
void AddEffects(Object& object) {
    object.Add<Effects::EffectManager>();

    auto& landing = object.Add<Effects::Fall>();
    landing.Mass = 1.f;
    landing.Strength = 100.f;
    landing.Damping = 10.f;
    landing.Force = 2.f;
    landing.ForceFrames = 3;
    landing.FadeIn = 0.f;

    auto& recoil = object.Add<Effects::FireKick>();
    recoil.Length = 0.25f;
    recoil.KickTime = 0.05f;
}

}  // namespace

CameraRig AddCameraRig(Object& target) {
    Object& root = CreateObject(std::string{Utils::CameraInstance::RootName});

    // Before the manager, whose first mode looks both up.
    Object& input = root.AddChild("CameraInput");
    input.Add<Input::ThirdPersonInput>();
    input.Add<Input::InputManager>();
    AddWithParameters<CollisionSystem::CameraCollision, Config::CollisionConfig>(root, "CameraCollision");
    AddEffects(root.AddChild("CameraEffects"));

    // The offset goes through the target's own space and the eye takes its rotation, so a target
    // that starts turned still has the eye in the same place relative to it.
    Object& eye = root.AddChild("CameraManager", target.PointToWorld(kFirstView), target.Rotation());
    eye.SetTag("MainCamera").Add<SoundListener>();
    Camera& camera = eye.Add<Camera>();
    // The complement of a mask with one layer in it: this camera draws everything except what is
    // meant for the minimap.
    camera.layers = ~LayerMask::Of({layer::kMiniMap});

    auto& manager = eye.Add<CameraManager>();
    manager.EngineCamera = camera;
    manager.CameraTarget = target;
    auto& onFoot = AddWithParameters<Modes::ThirdPersonCameraMode, Config::ThirdPersonConfig>(root, "ThirdPerson");
    onFoot.AutoReset = platform::UsesTouchControls();  // a mouse keeps its aim
    manager.ActivateModeOnStart = onFoot;
    manager.CameraModeOnFly = AddWithParameters<FlyCameraMode, Config::FlyConfig>(root, "Fly");
    manager.CameraModeOnDead = AddWithParameters<Modes::DeadCameraMode, Config::DeadConfig>(root, "Dead");
    // Braces evaluate from left to right, so Vehicle is added before Shop. The shop mode has no
    // parameter set, hence the plain Add.
    return {root, manager, AddWithParameters<VehicleCameraMode, Config::CarConfig>(root, "Vehicle"),
            root.AddChild("Shop").Add<Modes::ShopCameraMode>()};
}

}  // namespace content
