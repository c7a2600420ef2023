/*
 * Turns the models of cars and motorbikes into vehicles that can be driven. The model is built
 * first, because its wheels, door, fork and frame are then wired into the controller; hull, body,
 * sounds, flames and the seat for the hero go around it. `AddCarMotor` works with any four wheels
 * and leaves the hull and the seat to its caller, as `BuildCar` shows. A fallen motorbike is an
 * ordinary one whose parts are moved around a new origin afterwards.
 */
#include "content/templates/mission/motors.h"

#include "content/art/effects/effects.h"
#include "content/art/kit/palette.h"
#include "content/art/vehicles/two_wheelers.h"
#include "content/layers.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/mission/driving/bike_control.h"
#include "game/mission/driving/seats.h"
#include "game/mission/driving/vehicle_control.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace content::mission {

using namespace engine;
using namespace game;
using vehicles::Block;
using vehicles::Car;
using vehicles::kMotorbike;

namespace {

constexpr float kCarMassKg = 1400.f;
constexpr float kMotorbikeMassKg = 600.f;
constexpr float kHandleReach = 1.5f;  // metres

// Each call adds another source to the same object. Unlike the idling engine, a voice does not
// start by itself.
SoundSource& AddVoice(Object& sounds, Sound sound, float volume = 1.f, bool loops = false) {
    return sounds.Add<SoundSource>(SoundSettings{
        .clip = ClipOf(sound), .volume = volume, .looping = loops, .reach = Reach::Point, .farDistance = 70.f});
}

void AddSounds(MotorSounds& motor, Object& sounds, Sound engine) {
    motor.IdleEngine = sounds.Add<SoundSource>(SoundSettings{.clip = ClipOf(engine),
                                                             .volume = 0.5f,
                                                             .looping = true,
                                                             .playsOnEnable = true,
                                                             .reach = Reach::Point,
                                                             .farDistance = 50.f,
                                                             .doppler = 0.5f});
    motor.crash = AddVoice(sounds, Sound::CarCrash);
    motor.horn = AddVoice(sounds, Sound::Horn);
    // It loops at volume 0, so even while it plays nothing is heard until the volume is raised.
    motor.nitro = AddVoice(sounds, Sound::Nitro, 0.f, true);
}

Ref<ParticleEmitter> AddFlame(Object& parent, Vec3 exhaust) {
    // The half turn makes the flame point backwards, away from the vehicle.
    return Place(effects::NitroFlame(), parent).SetLocalPose({exhaust, Euler(0.f, 180.f, 0.f)}).Get<ParticleEmitter>();
}

Template BrakeEffect() {
    return {"BrakeEffect", [](Object& root) {
                effects::TyreSmoke().BuildOn(root);
                // How loud and how far it is heard, the controller that spawns it decides.
                root.Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::Skid), .looping = true});
            }};
}

void AddHull(Object& root, std::initializer_list<Block> blocks) {
    root.SetLayer(layer::kBigDynamic).SetTag("Vehicle");
    // All boxes sit on the root beside its body, so they move as one rigid shape.
    for (const Block& block : blocks) root.Add<BoxCollider>(block.size, block.center);
}

/// The hero is offered the seat around `approach`, and mounts from `entry`.
void AddSeat(SeatComponents& seat, Object& sitPoint, const Pose& entry, Vec3 approach, Vec3 size) {
    // The handle stands where the hero mounts, but its trigger may lie elsewhere. The offset to
    // `approach` is turned into the handle's own frame, then raised by 1 m. For a car the two
    // places are the same, so the sphere is centred 1 m above the entry; for the motorbike it is
    // centred 1 m above the bike's origin. Adding `kUp` after the rotation is right as long as the
    // entry turns about the vertical axis alone.
    Object& handle = seat.Self().AddChild("HandleTrigger").SetLocalPose(entry);
    handle.SetTag("HandleTrigger")
        .SetLayer(layer::kIgnoredByRays)
        .Add<SphereCollider>(kHandleReach, Inverse(entry.rotation) * (approach - entry.position) + kUp)
        .SetTrigger(true);
    seat.handleTrigger = handle;
    seat.sitPoint = sitPoint;
    seat.cameraViewSetting = ChaseView(size);
    seat.deathSoundClips = {ClipOf(Sound::ManDeath)};
}

/// A wheel hangs from where its model is authored, and rests halfway down its travel.
void Raise(Object& wheel, const WheelSetting& tyres) {
    // With a travel of 0.4 m the wheel goes up by 0.2 m. The shift is relative to the present
    // position, so call this once for each wheel.
    wheel.SetLocalPosition(wheel.LocalPosition() + kUp * tyres.Distance / 2.f);
}

Ref<Light> AddBrakeLight(Object& frame) {
    // As a child of the frame, the light leans with the bike.
    auto& light = frame.AddChild("BrakeLight", {0.f, 0.85f, -0.42f}).Add<Light>();
    light.color = Color::Hex(0x500604);
    light.range = 1.6f;
    return light;
}

}  // namespace

CameraViewSetting ChaseView(Vec3 size) {
    // Longer vehicles push the camera back and taller ones lift it. The motorbike's size of 0.8 by
    // 1.6 by 2 m gives a distance of 4.7 m and a height of 1.95 m.
    return {.distance = 3.2f + size.z * 0.75f, .height = size.y + 0.35f, .Angle = 9.f};
}

VehicleControl& AddCarMotor(Object& root, const CarMotor& motor) {
    root.Add<Body>(kCarMassKg).SetInterpolated(true);
    root.Add<AIVehicle>();
    auto& control = root.Add<VehicleControl>();
    // `wheels` must list the front left, front right, back left and back right wheel, in this
    // order. The controller wants them in another order, so they are passed by name below.
    const auto [frontLeft, frontRight, backLeft, backRight] = motor.wheels;
    control.carWheels = {
        {.frontRight = frontRight, .frontLeft = frontLeft, .backRight = backRight, .backLeft = backLeft},
        {.Radius = motor.wheelRadius}};
    // This has to follow the assignment above, since the travel is read from the controller's
    // wheel settings.
    for (Object* wheel : motor.wheels) Raise(*wheel, control.carWheels.setting);

    control.carSetting.shiftCentre = kUp * 0.25f;
    // One number sets three: a power of 120 also limits the speed to 120 and gives a shift power
    // of 216, and the sports car's 150 gives 270.
    control.carSetting.carPower = motor.power;
    control.carSetting.LimitForwardSpeed = motor.power;  // 120 is 160 km/h, enough for a city
    control.carSetting.shiftPower = motor.power * 1.8f;
    control.carParticles = {BrakeEffect(), AddFlame(root, motor.exhaust),
                            AddFlame(root, vehicles::Across(motor.exhaust))};

    Object& sounds = root.AddChild("Sounds");
    AddSounds(control.carSounds, sounds, motor.engine);
    control.carSounds.openDoor = AddVoice(sounds, Sound::DoorOpen);
    control.carSounds.closeDoor = AddVoice(sounds, Sound::DoorClose);
    return control;
}

VehicleControl& BuildCar(Object& root, Car car, int paint) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
    const vehicles::CarParts parts = vehicles::AddCar(root, car, paint);
    AddHull(root, {measures.hull, measures.cabin});
    VehicleControl& control = AddCarMotor(root, {parts.wheels, measures.wheelRadius, measures.exhaust,
                                                 templates::EngineOf(car), car == Car::Sports ? 150.f : 120.f});
    control.carSetting.carSteer = parts.steeringWheel;

    auto& seat = root.Add<CarComponents>();
    seat.carName = measures.name;
    seat.door = parts.leftDoor;
    // The door is on the left, so a quarter turn to the right makes the hero face the car when
    // getting in.
    AddSeat(seat, root.AddChild("SitPoint", measures.seat), {measures.entry, Euler(0.f, 90.f, 0.f)}, measures.entry,
            measures.size);
    return control;
}

BikeControl& BuildMotorbike(Object& root) {
    const vehicles::TwoWheelerParts parts = vehicles::AddMotorbike(root);
    AddHull(root, {kMotorbike.hull});
    root.Add<Body>(kMotorbikeMassKg).SetInterpolated(true);
    root.Add<AIVehicle>();

    auto& control = root.Add<BikeControl>();
    // Wheels and axles are separate parts: the wheel can spin while the axle carries it up and
    // down. That is why the axles, and not the wheels, are raised below.
    control.bikeWheels = {{parts.frontWheel, parts.rearWheel, parts.frontAxle, parts.rearAxle},
                          {.Radius = kMotorbike.wheelRadius}};
    for (Object* axle : {parts.frontAxle, parts.rearAxle}) Raise(*axle, control.bikeWheels.setting);
    for (Object* wheel : {parts.frontWheel, parts.rearWheel}) {
        // These spheres have half the radius of the wheel and start disabled, so they take no part
        // in collisions until something enables them.
        wheel->SetLayer(layer::kBigDynamic).Add<SphereCollider>(kMotorbike.wheelRadius / 2.f).SetEnabled(false);
    }
    control.bikeSetting.MainBody = parts.frame;
    control.bikeSetting.bikeSteer = parts.fork;
    control.bikeSetting.LimitForwardSpeed = 140.f;
    control.bikeSetting.stiffness = 2.2f;
    control.bikeSetting.bikePower = 160.f;
    control.bikeSetting.shiftPower = 260.f;
    control.bikeSetting.shiftCentre = kUp * 0.2f;
    control.bikeLights.brakeLights = {AddBrakeLight(*parts.frame)};
    const Vec3 exhaust = vehicles::kMotorbikeExhaust;
    // The flames hang from the body and not from the root, so they stay at the exhaust when the
    // bike leans.
    control.bikeParticles = {BrakeEffect(), AddFlame(*parts.body, exhaust),
                             AddFlame(*parts.body, vehicles::Across(exhaust))};
    AddSounds(control.bikeSounds, root.AddChild("Sounds"), Sound::BikeEngine);

    auto& skin = root.Add<MotorSkin>();
    // Both painted parts must be in the list, or a change of skin would leave one of them in the
    // old colour. They start with the same cached material.
    for (const Object* painted : {parts.body, parts.fork}) {
        skin.meshes.emplace_back(painted->Get<MeshRenderer>())->SetMaterial(Cached([] {
            return MakeMaterial({.name = "Body"});
        }));
    }
    // The seat is offered around the bike's origin, so the hero can come up from either side,
    // though mounting still starts from the entry.
    AddSeat(root.Add<BikeComponents>(), *parts.seat, {kMotorbike.entry}, kZero, {0.8f, 1.6f, 2.f});
    return control;
}

// A fallen bike has its weight at its origin. Between the tyres that would stand it up again.
void BuildFallenMotorbike(Object& root) {
    // The bike must be complete before the shift below, as a child added later would miss it.
    BuildMotorbike(root).crash = true;
    const Vec3 middle = kMotorbike.hull.center;
    // Moving the direct children is enough, since deeper parts follow their parents. With the
    // hull's middle at a height of 0.6 m, a part at 0.3 m goes to -0.3 m. The bike looks the same,
    // but its origin is now in the middle of the hull and no longer on the ground, which matters
    // when it is placed.
    for (int i = 0; i < root.ChildCount(); ++i) root.Child(i).SetLocalPosition(root.Child(i).LocalPosition() - middle);
    // The box belongs to the root and not to a child, so it is moved separately. The motorbike's
    // hull is a single box, so this covers all of it.
    root.Get<BoxCollider>()->SetCenter(kZero);
}

std::vector<Asset<Texture>> MotorbikeSkins() {
    // The textures are made once and then reused. They keep the order of the paints, so an index
    // into one list fits the other, and a single pixel is enough for a plain colour.
    return Cached([] {
        std::vector<Asset<Texture>> skins;
        for (const Color paint : vehicles::kTwoWheelerPaints)
            skins.push_back(MakeTexture(Picture{{1, 1}, Pack(paint)}));
        return skins;
    });
}

}  // namespace content::mission
