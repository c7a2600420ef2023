#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/art/vehicles/measures.h"
#include "engine/base/enum_names.h"
#include "engine/math/color.h"

namespace content::vehicles {

enum class Car { Saloon, Hatchback, Estate, Coupe, Sports, OffRoader, Pickup, Van, Taxi, Ambulance, Police };

/// Every member of `Car`, in order.
inline constexpr auto kCars = [] {
    std::array<Car, engine::kMembersOf<Car>.size()> cars{};
    std::ranges::transform(engine::kMembersOf<Car>, cars.begin(), &engine::EnumMember<Car>::value);
    return cars;
}();

struct CarMeasures {
    std::string_view name;
    /// Width, height of the roof, and length.
    engine::Vec3 size;
    float wheelRadius = 0.f;
    /// Front left, front right, rear left, rear right.
    std::array<engine::Vec3, 4> hubs;
    /// The driver's, on the left; see `kCabinSeating`.
    engine::Vec3 seat;
    /// On the ground beside the driver's door, clear of its swing.
    engine::Vec3 entry;
    /// The hull is high enough to clear a kerb.
    Block hull;
    Block cabin;
    /// The right one's mouth.
    engine::Vec3 exhaust;
    /// Where the engine's smoke comes out.
    engine::Vec3 bonnet;
};

struct CarParts {
    /// Its first material is the paint, as is that of the doors.
    engine::Object* body;
    /// Children of the model, in the order of the hubs.
    std::array<engine::Object*, 4> wheels;
    /// At their hinges. The left one opens with a positive yaw, the right one with a negative.
    engine::Object* leftDoor;
    engine::Object* rightDoor;
    /// Turns about its own z.
    engine::Object* steeringWheel;
    /// Inactive; they shine while they are active. Only the police car and the ambulance have the last two.
    engine::Object* brakeLights;
    engine::Object* redLight = nullptr;
    engine::Object* blueLight = nullptr;
};

struct WreckParts {
    engine::Object* body;
    std::array<engine::Object*, 4> wheels;
};

CarMeasures MeasuresOf(Car car);
/// The colours that it comes in, the usual one first. A car with a livery has one.
std::span<const engine::Color> PaintsOf(Car car);

/// `paint` counts round and round through `PaintsOf(car)`.
CarParts AddCar(engine::Object& model, Car car, int paint = 0);
/// What is left of it after a fire.
WreckParts AddWreck(engine::Object& model, Car car);

}  // namespace content::vehicles
