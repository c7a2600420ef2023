/*
 * Builds the motorcycle and the bicycle, which share their running gear and the chassis helpers.
 * The motorcycle follows the pattern of a car, with paints, engine sounds and a wreck, and its
 * record holds a posed rider. The bicycle has no engine or wreck, and instead carries a rider's
 * skeleton that one state machine animates together with the handlebar and cranks. That machine
 * finds its parts by path, so the names given while building must match those in the clips.
 */
#include "content/art/vehicles/two_wheelers.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/skeleton.h"
#include "content/art/vehicles/parts.h"
#include "content/layers.h"
#include "content/templates/vehicles/chassis.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/vehicles_traffic/vehicles/bike_controller.h"
#include "game/vehicles_traffic/vehicles/drivable_bike.h"
#include "game/vehicles_traffic/vehicles/motorcycle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Vehicle;
using people::Ride;
using vehicles::kBicycle;
using vehicles::kMotorbike;

// Used by both records, and tall enough for a seated rider: Describe puts the arrow 0.8 m above
// it, at 2.4 m.
constexpr Vec3 kSizeWithRider{0.8f, 1.6f, 2.1f};

void AddRunningGear(DrivableTwoWheeler& vehicle, const vehicles::TwoWheelerMeasures& measures,
                    const vehicles::TwoWheelerParts& parts) {
    // The front hub comes first because the first wheel is the one that steers. The temporary
    // arrays last until the call returns, which is long enough as AddWheels copies what it needs.
    chassis::AddWheels(vehicle, std::array{measures.frontHub, measures.rearHub}, measures.wheelRadius, 1,
                       std::array{parts.frontWheel, parts.rearWheel});
    // Marks the one controller that the search returns. The front wheel is mounted first, and that
    // order has to stay.
    vehicle.Wheels->GetInChildren<SimpleWheelController>()->IsBikeWheel = true;
    chassis::AddPoints(vehicle, measures.entry, measures.seat);

    Object& head = vehicle.Self().AddChild("BikeTrigger", kUp * 1.7f).SetLayer(layer::kCollisionSensor);
    head.Add<SphereCollider>(0.12f).SetTrigger(true);
    vehicle.BikeTrigger = head.Add<BikeTrigger>();
    // Starts disabled, so the sensor does nothing until it is switched on for a ride.
    vehicle.BikeTrigger->SetEnabled(false);
}

// The motorcycle

/// A holder for the fork whose z is the steering axis.
Object& AddHelm(Object& fork) {
    // Made beside the fork from the fork's local pose, so this must happen before the fork is
    // moved below it. The quarter turn about x lays the helm's z along the fork's own upright
    // axis.
    Object& helm = fork.Parent()->AddChild("Helm", fork.LocalPosition(), fork.LocalRotation() * Euler(-90.f, 0.f, 0.f));
    fork.SetParent(helm);
    return helm;
}

Template MotorcycleRecord() {
    return {"MotorcycleSpecific", [](Object& root) {
                const vehicles::TwoWheelerParts parts = vehicles::AddMotorbike(root);
                // The motorcycle's own wheels stay visible at its root, so the record's copies are
                // hidden to avoid drawing them twice.
                for (Object* wheel : {parts.frontWheel, parts.rearWheel}) wheel->SetActive(false);

                auto& record = root.Add<MotorcycleSpecific>();
                record.Name = VehicleList::MotoCrosser;
                record.HasRadio = false;
                record.GetOutAnimationTime = people::kMountSeconds;
                record.SteerMaxAngle = 30;
                record.BodyRenderers = {parts.body->Get<Renderer>(), parts.fork->Get<Renderer>()};
                record.Helm = AddHelm(*parts.fork);
                record.HelmAngle = 16.f;
                record.FrontWheelPoint = parts.frontAxle;
                chassis::Describe(record, kSizeWithRider, Ride::Motorbike, kMotorbike.entry, kMotorbike.seat);
                chassis::AddEngineSounds(record, Sound::BikeEngine);

                // The rider's object stands at the entry point, so the pose below is offset by the
                // way from there to the saddle.
                record.DriverModel = root.AddChild("Rider", kMotorbike.entry).SetActive(false);
                people::AddPerson(*record.DriverModel, people::Person::Protagonist);
                // Needs the bones that AddPerson has just created.
                chassis::Pose(*record.DriverModel, people::Riding(Ride::Motorbike),
                              people::SeatFromDoor(Ride::Motorbike));
            }};
}

Template MotorcycleWreck() {
    return {"MotorcycleWreck", [](Object& root) {
                vehicles::AddMotorbikeWreck(root);
                chassis::AddWreckBody(root, 800.f, kMotorbike.hull);
            }};
}

Template MotorcycleRiding() {
    return {"MotorcycleController", [](Object& root) {
                auto& controller = root.Add<MotorcycleController>();
                chassis::SetUpEngineController(controller);
                controller.SteerAngle = 25.f;
            }};
}

/// Keeps it from falling over while the player is not on it.
void AddStand(Object& simpleModel) {
    // Spans 0.1 to 0.2 m above the ground and 0.35 m to either side. It belongs to SimpleModel, so
    // it goes when that model is switched off, and without friction it does not drag if it touches
    // the ground.
    simpleModel.AddChild("Stand").Add<BoxCollider>(Vec3{0.7f, 0.1f, 0.3f}, kUp * 0.15f).SetSurface(kFrictionless);
}

void BuildMotorcycle(Object& root) {
    auto& motorcycle = root.Add<DrivableMotorcycle>();
    chassis::AddHull(motorcycle, {TwoWheelDrive::BikeMass, 120.f, 700.f, kMotorbike.hull});
    motorcycle.SimpleModel = root.AddChild("SimpleModel");
    // The wheels are made inside SimpleModel, and AddRunningGear later moves them to the root so
    // that they outlast it.
    const vehicles::TwoWheelerParts parts = vehicles::AddMotorbike(*motorcycle.SimpleModel);
    AddStand(*motorcycle.SimpleModel);
    motorcycle.Tuning = true;
    motorcycle.BodyRenderers = {parts.body->Get<Renderer>(), parts.fork->Get<Renderer>()};
    for (const Color paint : vehicles::kTwoWheelerPaints)
        motorcycle.BodyMaterials.push_back(vehicles::PaintMaterial(paint));

    AddRunningGear(motorcycle, kMotorbike, parts);
    chassis::AddRuin(motorcycle, kMotorbike.hull.center, MotorcycleWreck());
    chassis::Equip(motorcycle, MotorcycleRiding(), MotorcycleRecord());
}

// The bicycle

constexpr float kBicycleLock = 18.f;  // degrees

/// A clip of the rider for each way of the handlebar, with the handlebar and the cranks to match.
Motion Steered(Clip (*clipFor)(float steer), float crankTurn) {
    // Sets the local rotation outright, so whatever rotation the part had is lost. Paths start at
    // the object with the Animator, the bicycle's root.
    const auto turning = [](std::string path, Vec3 axis) {
        return Property{"turn", [axis](Object& it, float value) { it.SetLocalRotation(AroundAxis(axis, value)); },
                        std::move(path)};
    };
    const auto at = [&](float steer) {
        const Clip clip = clipFor(steer);
        // The handlebar is held at -18, 0 or 18 degrees for a steer of -1, 0 or 1. The crank turns
        // evenly over the clip's length: 360 degrees ends where it began, so the loop has no jump,
        // and 0 keeps the crank still.
        return clip.Hold(turning("Frame/Head/Fork", kUp), steer * kBicycleLock)
            .Drive(turning("Frame/Body/Crank", kRight), {{0.f, 0.f}, {clip.Seconds(), crankTurn, Ease::Linear}});
    };
    // Here steering runs from 0 to 1, with 0.5 as straight ahead. A value of 0.75 mixes the last
    // two clips equally, for about 9 degrees.
    return Blended("EasedSteer", {{0.f, at(-1.f)}, {0.5f, at(0.f)}, {1.f, at(1.f)}});
}

Asset<const StateMachine> BicycleMachine() {
    return Cached([] {
        return StateMachine::Define([](StateMachine& machine) {
            // Starts at 0.5, because 0 would mean full lock to one side. The blend follows the
            // smoothed copy, so a sudden change of "Steer" does not make the rider snap over.
            machine.Float("Steer", 0.5f).Smoothed("EasedSteer", "Steer", 0.08f).Floats({"Speed"});
            machine.Ints({"Direction"}).Bools({"Revers", "Enter", "Sit"});
            StateLayer& rider = machine.Base();
            // The rider goes from "Stand" through "Mount" to "Coast" as "Enter" and then "Sit" are
            // set. From there he pedals while "Direction" is 1, and no transition leads back to
            // "Stand".
            rider.Add("Stand", people::Idle()).To("Mount", On("Enter"));
            rider.Add("Mount", people::GetIn(Ride::Bicycle)).To("Coast", On("Sit"));
            rider.Add("Coast", Steered(people::Coast, 0.f)).To("Pedal", Is("Direction", 1) && Off("Revers"));
            rider.Add("Pedal", Steered(people::Pedal, 360.f)).SpeedFrom("Speed").To("Coast", IsNot("Direction", 1));
        });
    });
}

Template BicycleRecord() {
    return {"BicycleSpecific", [](Object& root) {
                // A plain VehicleSpecific and not a CarSpecific, which is how Equip knows to add
                // no engine sounds.
                auto& record = root.Add<VehicleSpecific>();
                record.Name = VehicleList::Bike;
                record.HasRadio = false;
                chassis::Describe(record, kSizeWithRider, Ride::Bicycle, kBicycle.entry, kBicycle.seat);
            }};
}

Template BicycleRiding() {
    return {"BikeController", [](Object& root) {
                auto& controller = root.Add<BikeController>();
                // The simpler set-up, without the engine and brake sources or the sparks.
                chassis::SetUpController(controller);
                controller.EngineTorque = 650.f;
                // The same angle as the animated handlebar's full lock, so the wheel and the
                // handlebar agree.
                controller.SteerAngle = kBicycleLock;
                root.Add<BikeAnimatorController>().TimeToSit = people::kMountSeconds;
            }};
}

// Leaves out AddRuin, so the bicycle gets no smoke, explosion or wreck from here.
void BuildBicycle(Object& root) {
    auto& bicycle = root.Add<DrivableBike>();
    chassis::AddHull(bicycle, {TwoWheelDrive::BikeMass, 40.f, 1000.f, kBicycle.hull});
    const vehicles::TwoWheelerParts parts = vehicles::AddBicycle(root, 1);
    // The clips overwrite the fork's local rotation, so its tilt is kept in a parent, "Head". The
    // clips' path "Frame/Head/Fork" depends on this name.
    parts.fork->SetParent(parts.frame->AddChild("Head").SetLocalPose(parts.fork->LocalPose()));
    AddRunningGear(bicycle, kBicycle, parts);
    bicycle.Wheels->GetInChildren<SimpleWheelController>()->WheelPoint = parts.frontAxle;
    bicycle.ChangeSubstrate(true);

    Object& rider = root.AddChild("Rider", kBicycle.entry);
    people::AddSkeleton(rider);
    // Looked up by name, so the skeleton has to be added first.
    bicycle.metarig = rider.FindChild("metarig");
    bicycle.DriverStatPoint = root.AddChild("DriverStatPoint", kBicycle.seat + vehicles::kBicycleSeating.hips);
    Animator& animator = root.Add<Animator>(BicycleMachine());
    // The Animator sits on the bicycle's root, where root motion from the rider's clips would move
    // the whole vehicle.
    animator.SetAppliesRootMotion(false);
    // Starts off, so that a bicycle without a rider is not animated.
    animator.SetEnabled(false);
    chassis::Equip(bicycle, BicycleRiding(), BicycleRecord());
}

}  // namespace

Template Motorcycle() {
    return {"Motorcycle", BuildMotorcycle};
}

Template Bicycle() {
    return {"Bicycle", BuildBicycle};
}

}  // namespace content::templates
