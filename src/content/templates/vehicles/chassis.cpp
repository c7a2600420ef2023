/*
 * Assembles the parts that cars, two-wheelers and the tank share. AddHull comes first: it creates
 * the body and the VehicleStatus child, which AddWheels, AddPoints and AddRuin look up again
 * instead of being handed them. Equip then attaches the controller and record templates, and
 * copies the record's engine sounds to the vehicle. Those templates are filled in by the remaining
 * helpers, with Describe posing a living and a dead driver for a record, and the set-up functions
 * giving a controller its camera and sound sources.
 */
#include "content/templates/vehicles/chassis.h"

#include "content/art/effects/effects.h"
#include "content/art/people/skeleton.h"
#include "content/layers.h"
#include "content/templates/weapons/shots.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "game/camera_input/modes/travel_camera_modes.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/vehicles_traffic/vehicles/car_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace content::templates::chassis {
namespace {

using namespace engine;
using namespace KavoGame::Vehicle;

constexpr float kDrag = 0.05f;  // without it a car creeps past its top speed
constexpr float kCorneringGrip = 2.f;
constexpr float kSprungMassKg = 375.f;  // that a wheel's usual spring is meant for
constexpr float kStandingRoom = 0.35f;  // metres beyond the door's point

// Searches the children on each call and uses the result unchecked, so it works only once AddHull
// has run.
VehicleStatus& StatusOf(const DrivableVehicle& vehicle) {
    return *vehicle.Self().GetInChildren<VehicleStatus>();
}

/// What it stands on once its wheels are off: the room between them, down to the ground.
Object& AddSubstrate(Object& root, std::span<const Vec3> hubs) {
    // Hubs in a single line, as on a two-wheeler, would give a box of no width.
    constexpr float kLeastWidth = 0.6f;
    const Vec3 front = hubs.front();
    const Vec3 rear = hubs.back();
    // Takes the first hub as front left and the last as rear right. Hubs at (-0.8, 0.35, 1.3) and
    // (0.8, 0.35, -1.3) give a box 1.6 wide, 0.35 high and 2.6 long, centred at half its height so
    // that it rests on the ground.
    const Vec3 size{std::max(rear.x - front.x, kLeastWidth), front.y, front.z - rear.z};
    // Starts inactive, so it takes no part in collisions while the wheels carry the vehicle.
    Object& substrate = root.AddChild("Substrate").SetActive(false);
    substrate.Add<BoxCollider>(size, Vec3{0.f, size.y / 2.f, (front.z + rear.z) / 2.f});
    return substrate;
}

Object& AddPosedSkeleton(Object& root, std::string name, Vec3 origin, const people::Stance& stance, Vec3 seat) {
    Object& skeleton = root.AddChild(std::move(name), origin).SetActive(false);
    people::AddSkeleton(skeleton);
    // The skeleton's object already stands at `origin`, so the seat has to be expressed relative
    // to it.
    Pose(skeleton, stance, seat - origin);
    return skeleton;
}

}  // namespace

void AddHull(DrivableVehicle& vehicle, const Build& build) {
    Object& root = vehicle.Self().SetLayer(layer::kBigDynamic);
    root.Add<Body>(build.massKg).SetDrag(kDrag);
    // The box and the health share this child, which is why AddPoints can read the hull's measures
    // from the status object.
    Object& hull = root.AddChild("VehicleStatus");
    hull.Add<BoxCollider>(build.hull.size, build.hull.center).SetSurface({.friction = 0.2f});  // glances off walls
    auto& status = hull.Add<VehicleStatus>();
    status.Health.Max = build.health;
    status.NpcShootVectorOffset = build.hull.center;
    vehicle.MaxSpeed = build.topSpeedKmh;
    vehicle.VehiclePoints.CenterOfMass = root.AddChild("CenterOfMass", kUp * build.centerOfMassHeight);
}

void AddWheels(DrivableVehicle& vehicle, std::span<const Vec3> hubs, float radius, std::size_t steeredCount,
               std::span<Object* const> models) {
    Object& root = vehicle.Self();
    // The share of the mass on one wheel, compared with what the usual spring suits. 1500 kg on
    // four wheels gives exactly 1, and 2600 kg about 1.73. There must be at least one hub.
    const float load = root.Get<Body>()->Mass() / static_cast<float>(hubs.size()) / kSprungMassKg;
    Suspension suspension;
    // Heavier vehicles get a stiffer spring and damper in proportion. Lighter ones keep the usual
    // values: 1200 kg on four wheels gives 0.8, which is raised to 1.
    suspension.spring *= std::max(load, 1.f);
    suspension.damper *= std::max(load, 1.f);

    vehicle.Wheels = root.AddChild("Wheels");
    auto& steering = root.Add<SteeringWheels>();
    for (std::size_t i = 0; i < hubs.size(); ++i) {
        // Mounted above the hub by the part of the travel used at rest, so that the wheel settles
        // at the hub. A travel of 0.2 m with a target of 0.5 would lift the mount by 0.1 m.
        Object& mount = vehicle.Wheels->AddChild("Wheel", hubs[i] + kUp * (suspension.distance * suspension.target));
        Wheel& wheel = mount.Add<Wheel>().SetRadius(radius).SetSuspension(suspension);
        // Read, changed and written back, so the rest of the curve stays as the wheel had it.
        GripCurve grip = wheel.SidewaysGrip();
        grip.stiffness = kCorneringGrip;
        wheel.SetSidewaysGrip(grip);
        if (i < steeredCount) steering.Wheels.emplace_back(wheel);
        // Without models the wheels are purely physical. Otherwise there must be a model for each
        // hub, in the same order.
        if (models.empty()) continue;
        models[i]->SetParent(root);  // they show whichever model of the body does
        mount.Add<SimpleWheelController>().WheelModel = models[i];
    }
    vehicle.VehicleSubstrateColider = AddSubstrate(root, hubs);
}

void AddPoints(DrivableVehicle& vehicle, Vec3 door, Vec3 seat) {
    Object& points = vehicle.Self().AddChild("Points");
    const BoxCollider& hull = *StatusOf(vehicle).Self().Get<BoxCollider>();
    const Vec3 clear = door + people::kThrownClear;
    // For a motorcycle the first two entry points swap sides, so "Door" lies on the right and
    // "OtherSide" on the left.
    const bool hasTwoSides = vehicle.GetVehicleType() == VehicleType::Moto;
    const Vec3 other = vehicles::Across(door);

    VehiclePointsContainer& at = vehicle.VehiclePoints;
    at.EnterFromPositions = {
        points.AddChild("Door", hasTwoSides ? other : door), points.AddChild("OtherSide", hasTwoSides ? door : other),
        points.AddChild("DraggedDriver", clear), points.AddChild("Hijacker", door), points.AddChild("Corpse", clear)};
    at.DriverPosition = points.AddChild("Driver", seat);
    at.JumpOutPosition = points.AddChild("JumpOut", door + kLeft * kStandingRoom);
    // The front end of the hull at ground level. A hull centred at z 0.1 and 4.2 m long puts it at
    // 2.2.
    at.TrafficDriverPosition = points.AddChild("TrafficDriver", kForward * (hull.Center().z + hull.Size().z / 2.f));
    // The door is on the left, where x is negative, hence the minus sign. A door at -1.1 gives
    // 1.45 m, the same distance from the middle as the "JumpOut" point.
    vehicle.ExitLeftMinDistance = vehicle.ExitRightMinDistance = -door.x + kStandingRoom;
}

void AddRuin(DrivableVehicle& vehicle, Vec3 engineBay, const Template& wreck) {
    VehicleStatus& status = StatusOf(vehicle);
    status.SmokePoint = vehicle.Self().AddChild("SmokePoint", engineBay);
    status.CarSmokes = {{SmokeState::Low, effects::LightSmoke()},
                        {SmokeState::Medium, effects::Smoke()},
                        {SmokeState::Critical, effects::BurningEngine()}};
    status.DestroyReplace = wreck;
    status.Explosion = weapons::BigBlast();
}

void AddWreckBody(Object& root, float massKg, const vehicles::Block& hull) {
    root.SetLayer(layer::kBigDynamic).Add<Body>(massKg).SetAngularDrag(1.f);
    root.Add<BoxCollider>(hull.size, hull.center);
    // The sound below is a child of the fire, so the two move and disappear together.
    Object& fire = Place(effects::Fire(), root).SetLocalPosition(hull.center);
    AddSource(fire, "Crackle",
              {.clip = ClipOf(Sound::Fire), .looping = true, .playsOnEnable = true, .reach = Reach::Point});
}

void Describe(VehicleSpecific& record, Vec3 size, people::Ride ride, Vec3 origin, Vec3 seat) {
    record.MaxWidth = size.x;
    record.MaxHeight = size.y;
    record.MaxLength = size.z;
    // Keeps the arrow 0.8 m above the top of the stated size.
    record.ArrowPosOffset = kUp * (size.y + 0.8f);
    // Both skeletons share one origin and seat and differ in stance alone. They start hidden.
    record.Skeleton = AddPosedSkeleton(record.Self(), "Skeleton", origin, people::Riding(ride), seat);
    record.SkeletonDead = AddPosedSkeleton(record.Self(), "SkeletonDead", origin, people::Slumped(ride), seat);
}

void Pose(Object& model, const people::Stance& stance, Vec3 offset) {
    const Posture posture = stance.Solve();
    // Rotations are paired with kBones by index and the bones are then found by name, so the model
    // must already contain the whole skeleton.
    for (std::size_t bone = 0; bone < posture.rotations.size(); ++bone)
        model.FindInTree(people::kBones[bone].name.Text())->SetLocalRotation(posture.rotations[bone]);
    // The offset goes on the hips alone, and the other bones follow as their descendants.
    model.FindInTree("hips")->SetLocalPosition(posture.rootPosition + offset);
}

void AddEngineSounds(CarSpecific& record, Sound engine) {
    record.EngineSounds = {ClipOf(engine)};
    record.GearShiftSound = ClipOf(Sound::GearShift);
    record.BrakeSound = ClipOf(Sound::Skid);
}

void Equip(DrivableVehicle& vehicle, const Template& controller, const Template& record) {
    vehicle.VehicleControllerPrefab = controller;
    vehicle.VehicleSpecificPrefab = record;
    // Reads the sounds from the template's prototype, without placing a record. A record that is a
    // plain VehicleSpecific, like the bicycle's, has no CarSpecific, and its vehicle is left
    // without a VehicleSound.
    const Ref<CarSpecific> engine = record.Prototype().Get<CarSpecific>();
    if (!engine) return;
    vehicle.SoundsPrefab = vehicle.Self().Add<VehicleSound>();
    vehicle.SoundsPrefab->EngineSounds = engine->EngineSounds;
    vehicle.SoundsPrefab->GearShiftSound = engine->GearShiftSound;
}

void SetUpController(VehicleController& controller) {
    // The camera mode may be inactive when a controller is set up, so the search must include
    // inactive objects.
    controller.CameraMode = FindComponent<KavoGame::GlobalComponent::VehicleCameraMode>(Search::InactiveToo);
}

void SetUpEngineController(CarController& controller) {
    SetUpController(controller);
    controller.EngineAudioSource = AddSource(controller.Self(), "Engine", {.looping = true, .reach = Reach::Point});
    controller.BrakeAudioSource = AddSource(controller.Self(), "Brakes", {.reach = Reach::Point});
    controller.ScratchParticles = effects::Sparks();
}

SoundSource& AddSource(Object& parent, std::string name, const SoundSettings& settings) {
    Object& object = parent.AddChild(std::move(name));
    SoundSource& source = object.Add<SoundSource>(settings);
    object.Add<game::BaseSoundController>().IsInGameSound = true;
    return source;
}

}  // namespace content::templates::chassis
