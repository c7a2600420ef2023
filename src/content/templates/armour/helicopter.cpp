#include "content/art/vehicles/helicopter.h"

#include "content/art/effects/effects.h"
#include "content/layers.h"
#include "content/templates/armour/armour.h"
#include "content/templates/armour/parts.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/mission/armour/helicopter.h"

namespace content::armour {

using namespace engine;
using game::HeliRotorController;
using vehicles::kHelicopter;

namespace {

constexpr float kMassKg = 900.f;

/// The drag sets the top speed, about 20 m/s, and lets it settle at a height without bobbing. The steering torque is
/// per kilogram, so the inertia and the angular drag set the rate of turn, about 70 degrees a second on the spot.
Body& AddAirframe(Object& root) {
    for (const vehicles::Block& block : {kHelicopter.hull, kHelicopter.tail})
        root.Add<BoxCollider>(block.size, block.center);
    return root.Add<Body>(kMassKg)
        .SetCenterOfMass(kHelicopter.hull.center)
        .SetInertia(Vec3{4.f, 1.f, 4.f} * kMassKg)
        .SetDrag(0.7f)
        .SetAngularDrag(2.5f);
}

HeliRotorController& Spinning(Object& rotor, HeliRotorController::Axis axis) {
    auto& controller = rotor.Add<HeliRotorController>();
    controller.RotateAxis = axis;
    return controller;
}

void Arm(game::HelicopterController& controller, const vehicles::HelicopterParts& model) {
    for (std::size_t i = 0; i < model.launchers.size(); ++i) {
        Object& launcher = *model.launchers[i];
        controller.posFire[i] = launcher;
        controller.muzzle[i] = AddFlash(launcher, effects::MuzzleFlash());
        controller.audio[i] = AddShotSound(launcher, Sound::RocketLauncher);
    }
    // The aim is the origin of what the ray hits, which for the ground or a building is nowhere near the crosshair.
    controller.fireBullerLayer = LayerMask::Of({layer::kCharacter, layer::kSmallDynamic, layer::kBigDynamic});
    controller.missileTemplate = Missile("HelicopterMissile", 70.f, 6.f);
    controller.maxMissile = 20;
    controller.fireRate = 2.5f;
}

}  // namespace

game::HelicopterComponent& AddHelicopter(const Pose& pose) {
    Object& root = CreateObject("Helicopter", pose.position, pose.rotation).SetLayer(layer::kArmour);
    const vehicles::HelicopterParts model = vehicles::AddHelicopter(root);

    auto& helicopter = root.Add<game::HelicopterComponent>();
    AddReach(root, {0.f, 1.f, kHelicopter.entry.z}, 3.f);  // both sides are open
    helicopter.sitPoint = root.AddChild("SitPoint", kHelicopter.seat);
    helicopter.handleTrigger = root.AddChild("Handle", kHelicopter.entry, Euler(0.f, 90.f, 0.f));
    helicopter.door = model.door;
    helicopter.cameraViewSetting = {.distance = 12.f, .height = 4.2f, .Angle = 8.f};
    helicopter.controlPanel = root.Add<game::ControlPanel>();
    helicopter.rotor1 = Spinning(*model.mainRotor, HeliRotorController::Axis::Y);
    helicopter.rotor2 = Spinning(*model.tailRotor, HeliRotorController::Axis::X);

    auto& controller = root.Add<game::HelicopterController>();
    controller.HelicopterModel = AddAirframe(root);
    controller.HelicopterSound = AddEngineSound(root, Sound::Rotor, 0.f);
    controller.ControlPanel = helicopter.controlPanel;
    controller.MainRotorController = helicopter.rotor1;
    controller.SubRotorController = helicopter.rotor2;
    controller.ForwardTiltForce = 14.f;
    controller.TurnTiltForce = 20.f;
    Arm(controller, model);
    helicopter.controller = controller;
    return helicopter;
}

}  // namespace content::armour
