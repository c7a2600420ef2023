/*
 * Turns a car's design into meshes and hangs them as child objects under a given model. Meshes are
 * cached under the design's name, so cars of one design share them and differ in paint.
 * `MeasuresOf` derives the hubs from the coachwork, and both `AddCar` and `AddWreck` place their
 * wheels by it. A whole car gets separate doors, wheels and lamps that can be moved or switched,
 * while a wreck has its doors baked into the body.
 */
#include "content/art/vehicles/cars.h"

#include "content/art/vehicles/car_design.h"
#include "engine/scene/object.h"

namespace content::vehicles {

using namespace engine;

namespace {

constexpr float kTyreWidth = 0.26f;
constexpr float kKerbClearance = 0.34f;
// In the order of `CarMeasures::hubs`, since the loops below pair names and hubs by index.
constexpr const char* kWheelNames[] = {"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel"};

struct CarMeshes {
    Built body, distantBody, leftDoor, rightDoor, wheel, distantWheel, brakeLights;
};

Built Lamp(Model shape, Color color) {
    return Shell{.trim = shape.Paint(color).Glow()}.Build();
}

CarMeshes BuildMeshes(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    // With the hinge at the origin, a plain rotation of the door object swings it. `Placed`
    // changes its shell in place, so the left door is mirrored from a copy and `door` stays the
    // right one.
    Shell door = CarDoor(design).Placed({-c.Hinge()});
    return {
        .body = CarBody(design).Build(),
        .distantBody = DistantCarBody(design).Build(),
        .leftDoor = Shell{door}.Placed({kZero, kNoRotation, {-1.f, 1.f, 1.f}}).Build(),
        .rightDoor = door.Build(),
        .wheel = Shell{.trim = CarWheel(c.wheelRadius, kTyreWidth, design.rims)}.Build(),
        .distantWheel = Shell{.trim = Cylinder(c.wheelRadius, kTyreWidth, 7, Axis::X).Paint(palette::kRubber)}.Build(),
        .brakeLights = Lamp(TailLamps(c, 0.025f), Color::Hex(0xFF4030))};
}

Built SteeringWheel() {
    // The rim has to pass through the driver's hand: 0.17 lies between its inner 0.155 and outer
    // 0.19.
    constexpr float kRadius = kCabinSeating.hand.x;
    const Model rim =
        Lathe({{kRadius + 0.02f, 0.f}, {kRadius - 0.015f, 0.02f}, {kRadius - 0.015f, -0.02f}, {kRadius + 0.02f, 0.f}},
              8, Axis::Z);
    return Shell{.trim = Model{rim, Box({kRadius * 2.f, 0.07f, 0.03f})}.Paint(palette::kRubber)}.Build();
}

Object& AddLamp(Object& model, std::string name, const Built& built) {
    Object& lamp = AddPart(model, std::move(name), kZero, built);
    lamp.Get<MeshRenderer>()->shadow = Shadow::None;
    return lamp.SetActive(false);
}

void AddBeacons(Object& model, const CarDesign& design, CarParts& parts) {
    constexpr float kSwell = 0.04f;
    const Symbol key{design.name};
    const auto& c = design.coachwork;
    parts.redLight = &AddLamp(model, "RedLight", Cached(key, [&] {
                                  return Lamp(Beacon(c, kSwell).Scaled({-1.f, 1.f, 1.f}), palette::kDanger);
                              }));
    parts.blueLight =
        &AddLamp(model, "BlueLight", Cached(key, [&] { return Lamp(Beacon(c, kSwell), Color::Hex(0x4DA6FF)); }));
}

/// The bare shell with a sagging roof, and one door hanging open.
Built Wreck(const CarDesign& design) {
    const Coachwork& c = design.coachwork;
    const Shell body = CarBody(design);
    const Model door = CarDoor(design).paint;
    // The first `door` stays shut on the right. The copy is shifted until its hinge is at the
    // origin, turned, shifted back and mirrored, so it hangs open on the left.
    Model wreck{body.paint, body.trim, door,
                Model(door).At(-c.Hinge()).Turned(-7.f, -32.f, 0.f).At(c.Hinge()).Scaled({-1.f, 1.f, 1.f})};
    wreck.Deformed([&](Vec3 point) {
        // Points up to 0.1 above the cowl stay put. One that is 0.4 higher than that moves 0.06
        // sideways and 0.1 down.
        const float height = std::max(0.f, point.y - c.cowl.y - 0.1f);
        return point + Vec3{0.15f, -0.25f, 0.f} * height;
    });
    return Shell{.trim = Charred(wreck, 0.035f)}.Build();
}

}  // namespace

CarMeasures MeasuresOf(Car car) {
    const CarDesign& design = DesignOf(car);
    const Coachwork& c = design.coachwork;
    // The tyre stands 0.01 proud of the body's side: with a half width of 0.9 the hub is at 0.78
    // and the outer face at 0.78 + 0.13 = 0.91. Being one radius up, the tyre touches the ground.
    const Vec3 front{c.halfWidth - kTyreWidth * 0.5f + 0.01f, c.wheelRadius, c.frontAxle};
    const Vec3 rear{front.x, front.y, c.rearAxle};
    const float roofSide = c.halfWidth - c.tumblehome;
    return {.name = design.name,
            .size = {c.halfWidth * 2.f, c.roofHeight, c.nose.x - c.tail.x},
            .wheelRadius = c.wheelRadius,
            .hubs = {Across(front), front, Across(rear), rear},
            .seat = c.SeatPoint(),
            .entry = {-c.halfWidth - 0.5f, 0.f, c.doorBack - 0.05f},
            .hull = BlockBetween({-c.halfWidth, std::max(c.floor, kKerbClearance), c.tail.x},
                                 {c.halfWidth, c.cowl.y, c.nose.x}),
            .cabin = BlockBetween({-roofSide, c.cowl.y, c.roofBack}, {roofSide, c.roofHeight, c.roofFront + 0.2f}),
            .exhaust = {0.5f, c.floor + 0.06f, c.tail.x - 0.08f},
            .bonnet = {0.f, c.Belt(c.frontAxle), c.frontAxle}};
}

std::span<const Color> PaintsOf(Car car) {
    return DesignOf(car).paints;
}

CarParts AddCar(Object& model, Car car, int paint) {
    const CarDesign& design = DesignOf(car);
    const CarMeasures measures = MeasuresOf(car);
    const CarMeshes& meshes = Cached(Symbol{design.name}, [&] { return BuildMeshes(design); });
    // The index wraps, so with 3 paints a `paint` of 4 picks index 1. The list must not be empty,
    // as a remainder by zero is undefined.
    const Color color = design.paints[static_cast<std::size_t>(paint) % design.paints.size()];

    CarParts parts{};
    parts.body = &AddPart(model, "Body", kZero, meshes.body, color);
    const Ref<MeshRenderer> body = parts.body->Get<MeshRenderer>();
    // A car 4.5 long changes at 33.5, its doors at 38. The mesh is passed without its coats, so
    // its sections have to follow the order of the near body's.
    body->simpler = {{kDetailDistance - measures.size.z, meshes.distantBody.mesh}};  // before the doors go
    for (std::size_t i = 0; i < parts.wheels.size(); ++i) {
        parts.wheels[i] = &AddPart(model, kWheelNames[i], measures.hubs[i], meshes.wheel);
        const Ref<MeshRenderer> wheel = parts.wheels[i]->Get<MeshRenderer>();
        wheel->simpler = {{kDetailDistance, meshes.distantWheel.mesh}};
    }
    const Vec3 hinge = design.coachwork.Hinge();
    parts.leftDoor = &AddDetail(model, "LeftDoor", Across(hinge), meshes.leftDoor, color);
    parts.rightDoor = &AddDetail(model, "RightDoor", hinge, meshes.rightDoor, color);
    // `AddDetail` has switched their shadows off, but doors are large enough to be missed in the
    // car's shadow.
    for (Object* door : {parts.leftDoor, parts.rightDoor}) door->Get<MeshRenderer>()->shadow = Shadow::Near;
    // Without the hand's x the wheel is centred in front of the driver, and its rim reaches out to
    // the hand.
    parts.steeringWheel = &AddDetail(model, "SteeringWheel", measures.seat + kCabinSeating.hand * Vec3{0.f, 1.f, 1.f},
                                     Cached([] { return SteeringWheel(); }))
                               .SetLocalRotation(Euler(20.f, 0.f, 0.f));
    parts.brakeLights = &AddLamp(model, "BrakeLights", meshes.brakeLights);
    if (design.hasBeacons) AddBeacons(model, design, parts);
    return parts;
}

WreckParts AddWreck(Object& model, Car car) {
    const CarDesign& design = DesignOf(car);
    const CarMeasures measures = MeasuresOf(car);
    const Symbol key{design.name};
    const Built& wheel = Cached(key, [&] {
        return Shell{.trim = CarWheel(measures.wheelRadius, kTyreWidth, palette::kRust).Shaded(0.6f)}.Build();
    });
    WreckParts parts{.body = &AddPart(model, "Body", kZero, Cached(key, [&] { return Wreck(design); })), .wheels = {}};
    for (std::size_t i = 0; i < parts.wheels.size(); ++i)
        parts.wheels[i] = &AddPart(model, kWheelNames[i], measures.hubs[i], wheel);
    return parts;
}

}  // namespace content::vehicles
