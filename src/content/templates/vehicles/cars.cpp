/*
 * Builds the templates for the city's cars from one table, kModels, whose rows hold what differs
 * between cars: mass, top speed, health, name and engine sound. DrivableCar picks a row, and
 * BuildCar turns it into a vehicle through the chassis helpers, which must run in a set order
 * because later ones look up what earlier ones added. The finished car carries three further
 * templates: a wreck, a controller, and a record with a detailed model whose doors are animated.
 * Police cars also get a siren. EngineOf reads the same table, so the sound is stated in one
 * place.
 */
#include "content/art/kit/palette.h"
#include "content/art/vehicles/parts.h"
#include "content/layers.h"
#include "content/scenes/game/services.h"
#include "content/screens/kit/icons.h"
#include "content/templates/vehicles/chassis.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles_traffic/vehicles/car_controller.h"
#include "game/vehicles_traffic/vehicles/destroyed_car.h"
#include "game/vehicles_traffic/vehicles/drivable_car.h"
#include "game/vehicles_traffic/vehicles/police_siren.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "game/world/map/marks.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Vehicle;
using people::Ride;
using vehicles::Car;

// One row of the table below. Builders keep references to rows, so a row has to live as long as
// the templates do, which static storage gives it.
struct CarModel {
    Car car;
    VehicleList name;
    /// Every car gets the same push, so this also says how lively it is.
    float massKg;
    float topSpeedKmh;
    float health;
    Sound engine;
};

// clang-format off
constexpr CarModel kModels[] = {
    {Car::Saloon,    VehicleList::Pregunta,  1200.f, 100.f, 1000.f, Sound::CarEngine},
    {Car::Hatchback, VehicleList::MamasCar,  1100.f,  90.f,  900.f, Sound::CarEngine},
    {Car::Estate,    VehicleList::Universal, 1300.f, 100.f, 1100.f, Sound::CarEngine},
    {Car::Coupe,     VehicleList::ZBird,     1050.f, 125.f, 1000.f, Sound::SportsEngine},
    {Car::Sports,    VehicleList::Arancione,  900.f, 150.f, 1000.f, Sound::SportsEngine},
    {Car::OffRoader, VehicleList::Hammster,  1450.f,  95.f, 1600.f, Sound::TruckEngine},
    {Car::Pickup,    VehicleList::Avalanche, 1350.f,  95.f, 1300.f, Sound::TruckEngine},
    {Car::Van,       VehicleList::Van,       1500.f,  85.f, 1300.f, Sound::TruckEngine},
    {Car::Taxi,      VehicleList::Taxi,      1200.f, 105.f, 1000.f, Sound::CarEngine},
    {Car::Ambulance, VehicleList::Ambulance, 1500.f, 100.f, 1400.f, Sound::TruckEngine},
    {Car::Police,    VehicleList::Police,    1100.f, 120.f, 1300.f, Sound::SportsEngine},
};
// clang-format on
static_assert(std::ranges::equal(kModels, vehicles::kCars, {}, &CarModel::car), "a row for each car, in order");

// Uses the enum's value as the index, so the rows must stand in the order of the enum. The
// assertion above compares them with vehicles::kCars and stops the build if a row is missing,
// extra or out of place.
const CarModel& ModelOf(Car car) {
    return kModels[static_cast<std::size_t>(car)];
}

std::string NameFor(Car car, std::string_view part) {
    return std::string{NameOf(car)}.append(part);
}

// Works back from the seat: taking away the offset between door and seat leaves the door, and Flat
// puts that point on the ground, where AddPoints expects it.
Vec3 DoorOf(const vehicles::CarMeasures& measures) {
    return Flat(measures.seat - people::SeatFromDoor(Ride::Car));
}

/// None for a car in a livery.
std::vector<Ref<Renderer>> PaintedPartsOf(Car car, const vehicles::CarParts& parts) {
    // A single paint is the sign of a livery. The empty list then also turns Tuning off in
    // BuildCar.
    if (vehicles::PaintsOf(car).size() == 1) return {};
    return {parts.body->Get<Renderer>(), parts.leftDoor->Get<Renderer>(), parts.rightDoor->Get<Renderer>()};
}

// Doors

Clip DoorSwing(std::string door, float yaw, people::DoorTimes times) {
    // The door takes this long to swing each way. It is fully open at times.open and fully closed
    // at times.shut, so both movements start 0.3 s before those moments.
    constexpr float kSwingSeconds = 0.3f;
    // Time set aside for a sound. The clip runs this much past times.shut so that the slam can
    // play before the state ends and its object is switched off.
    constexpr float kSoundSeconds = 0.6f;
    const Property swing{"yaw", [](Object& it, float value) { it.SetLocalRotation(Euler(0.f, value, 0.f)); }, door};
    // Animates an object's active state through a number, with 0.5 as the threshold. The sources
    // play when they are enabled, so switching the object on is what starts the sound.
    const auto sounding = [](std::string name) {
        return Property{"on", [](Object& it, float value) { it.SetActive(value > 0.5f); }, std::move(name)};
    };
    // On at `time` and off again about half a second later. For a time of 2 s the keys fall at
    // 1.98, 2, 2.5 and 2.52 s, so the object is off before the clip ends at 2.6 s and can be
    // switched on afresh next time.
    const auto pulse = [](float time) {
        return std::vector<Keyframe<float>>{
            {time - 0.02f, 0.f}, {time, 1.f}, {time + kSoundSeconds - 0.1f, 1.f}, {time + kSoundSeconds - 0.08f, 0.f}};
    };
    // With open at 1 s and shut at 2 s, the door turns from 0.7 to 1 s, rests open until 1.7 s,
    // closes by 2 s, and the clip ends at 2.6 s. The latch sounds as the door begins to move, the
    // slam when it meets the frame.
    return Clip{"DoorSwing", times.shut + kSoundSeconds}
        .Drive(swing, {{times.open - kSwingSeconds, 0.f},
                       {times.open, yaw},
                       {times.shut - kSwingSeconds, yaw},
                       {times.shut, 0.f, Ease::InQuad}})
        .Drive(sounding("Latch"), pulse(times.open - kSwingSeconds))
        .Drive(sounding("Slam"), pulse(times.shut));
}

// One machine serves the records of the different cars, since they share the child names that its
// clips drive. Those names are looked up from the object that holds the Animator, which is "Model"
// in Record.
Asset<const StateMachine> DoorMachine() {
    return Cached([] {
        return StateMachine::Define([](StateMachine& machine) {
            constexpr float kOpenAngle = 62.f;
            machine.Bools({CarSpecific::EnterInCarAnimatorBool});
            machine.Base().Add("Shut");
            const auto addDoor = [&](Symbol trigger, const char* door, float yaw) {
                machine.Triggers({trigger});
                // The bool chooses between two timings of the same swing: 0 is the way out and 1
                // the way in. It has to be set by the time the trigger fires for the right one to
                // play.
                const Motion swing = Blended(CarSpecific::EnterInCarAnimatorBool,
                                             {{0.f, DoorSwing(door, yaw, people::kDoorOnTheWayOut)},
                                              {1.f, DoorSwing(door, yaw, people::kDoorOnTheWayIn)}});
                // Can start from any state and cuts in without a blend, then falls back to "Shut"
                // when the clip is over.
                machine.Base().Add(trigger, swing).FromAny(On(trigger), 0.f).Then("Shut", 0.f);
            };
            addDoor(CarSpecific::LeftDoorOpenTrigger, "LeftDoor", kOpenAngle);
            // The right door is hinged as a mirror image, so its angle has the opposite sign.
            addDoor(CarSpecific::RightDoorOpenTrigger, "RightDoor", -kOpenAngle);
        });
    });
}

// The name must be the one that DoorSwing drives. The object starts inactive because its source
// plays on enable, and would otherwise sound as soon as the record appeared.
void AddDoorSound(Object& model, std::string name, Sound sound) {
    chassis::AddSource(model, std::move(name), {.clip = ClipOf(sound), .playsOnEnable = true, .reach = Reach::Point})
        .Self()
        .SetActive(false);
}

// The pooled pieces

Template Record(const CarModel& model) {
    return {NameFor(model.car, "Specific"), [&model](Object& root) {
                const vehicles::CarMeasures measures = vehicles::MeasuresOf(model.car);
                Object& body = root.AddChild("Model");
                const vehicles::CarParts parts = vehicles::AddCar(body, model.car);
                // The vehicle keeps wheels of its own, which AddWheels moves to its root, so this
                // model's wheels would be drawn on top of them.
                for (Object* wheel : parts.wheels) wheel->SetActive(false);
                AddDoorSound(body, "Latch", Sound::DoorOpen);
                AddDoorSound(body, "Slam", Sound::DoorClose);

                auto& record = root.Add<CarSpecific>();
                record.Name = model.name;
                // The Animator sits on the model and not on the root, because the clips look for
                // the doors and the two sound objects directly below it.
                record.CarAnimator = body.Add<Animator>(DoorMachine());
                record.Taillights = {parts.brakeLights};
                record.BodyRenderers = PaintedPartsOf(model.car, parts);
                chassis::Describe(record, measures.size, Ride::Car, DoorOf(measures), measures.seat);
                chassis::AddEngineSounds(record, model.engine);
            }};
}

Template Wreck(Car car) {
    return {NameFor(car, "Wreck"), [car](Object& root) {
                constexpr float kWheelMassKg = 20.f;
                const vehicles::CarMeasures measures = vehicles::MeasuresOf(car);
                const vehicles::WreckParts parts = vehicles::AddWreck(root, car);
                vehicles::Block hull = measures.hull;
                // Counts on the last hub being on the right, where x is positive. With that hub at
                // 0.8 m and a radius of 0.35 m the hull becomes 0.9 m wide. Left at full width, it
                // would overlap the loose wheels' own colliders.
                hull.size.x = 2.f * (measures.hubs.back().x - measures.wheelRadius);  // clear of the wheels
                chassis::AddWreckBody(root, 1100.f, hull);

                auto& wreck = root.Add<DestroyedCar>();
                wreck.WheelPushStrength = 6000.f;
                for (Object* wheel : parts.wheels) {
                    // A wheel of the wreck is a body in its own right, sorted to a side by the
                    // sign of its x. Its sphere is a little smaller than the wheel, 0.28 m for a
                    // radius of 0.35 m.
                    wheel->SetLayer(layer::kSmallDynamic).Add<SphereCollider>(0.8f * measures.wheelRadius);
                    (wheel->LocalPosition().x < 0.f ? wreck.LeftWheels : wreck.RightWheels)
                        .emplace_back(wheel->Add<Body>(kWheelMassKg).SetAngularDrag(2.f));
                }
            }};
}

Template Controller() {
    return {"CarController", [](Object& root) { chassis::SetUpEngineController(root.Add<CarController>()); }};
}

// The car

void AddCabin(Object& root, const vehicles::Block& cabin) {
    Collider& collider = root.AddChild("Cabin").SetLayer(layer::kCabin).Add<BoxCollider>(cabin.size, cabin.center);
    // Finds the VehicleStatus that AddHull made, and uses it unchecked, so the hull has to come
    // first.
    root.GetInChildren<VehicleStatus>()->AdditionalColliders = {collider};
}

void AddSiren(Object& root, const vehicles::CarParts& parts) {
    const auto addMark = [&](std::string name, Color color) {
        return Ref{AddMapMark(root.AddChild(std::move(name)).SetActive(false), icons::kPolice, color).Self()};
    };
    // The lights come from SimpleModel. Below the root they no longer depend on whether that model
    // is active.
    parts.redLight->SetParent(root);
    parts.blueLight->SetParent(root);
    auto& siren = root.Add<PoliceSiren>();
    siren.RedLight = parts.redLight;
    siren.BlueLight = parts.blueLight;
    siren.RedMark = addMark("RedMark", palette::kDanger);
    siren.BlueMark = addMark("BlueMark", Color::Hex(0x4DA6FF));
    // No clip is set on the source itself. The siren gets it separately, as SirenSound.
    siren.SirenAudioSource = chassis::AddSource(
        root, "Siren", {.looping = true, .reach = Reach::Point, .nearDistance = 12.f, .doppler = 0.5f});
    siren.SirenSound = ClipOf(Sound::Siren);
}

void BuildCar(Object& root, const CarModel& model) {
    const vehicles::CarMeasures measures = vehicles::MeasuresOf(model.car);
    // Written in full because DrivableCar alone means the template function of this namespace.
    auto& car = root.Add<KavoGame::Vehicle::DrivableCar>();
    // Has to precede the other steps: AddCabin and AddRuin need its VehicleStatus, AddWheels its
    // body's mass, and AddPoints its box.
    chassis::AddHull(car, {model.massKg, model.topSpeedKmh, model.health, measures.hull});
    AddCabin(root, measures.cabin);

    car.SimpleModel = root.AddChild("SimpleModel");
    const vehicles::CarParts parts = vehicles::AddCar(*car.SimpleModel, model.car);
    car.BodyRenderers = PaintedPartsOf(model.car, parts);
    // A car in a livery has no painted parts and so cannot be tuned, though its single paint is
    // still listed below.
    car.Tuning = !car.BodyRenderers.empty();
    for (const Color paint : vehicles::PaintsOf(model.car)) car.BodyMaterials.push_back(vehicles::PaintMaterial(paint));

    // The first two hubs steer, so the front pair must lead the list. Wheel models are matched to
    // hubs by index and need the same order.
    chassis::AddWheels(car, measures.hubs, measures.wheelRadius, 2, parts.wheels);
    chassis::AddPoints(car, DoorOf(measures), measures.seat);
    chassis::AddRuin(car, measures.bonnet, Wreck(model.car));
    chassis::Equip(car, Controller(), Record(model));
    if (model.car == Car::Police) AddSiren(root, parts);
}

}  // namespace

Template DrivableCar(Car car) {
    const CarModel& model = ModelOf(car);
    return {NameFor(car, "Car"), [&model](Object& root) { BuildCar(root, model); }};
}

Sound EngineOf(Car car) {
    return ModelOf(car).engine;
}

}  // namespace content::templates
