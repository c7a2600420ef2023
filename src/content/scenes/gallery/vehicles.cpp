/*
 * Offers the vehicles first all together on a forecourt, then one by one, and the wrecks in a row
 * at the end. The same templates serve the forecourt and the single exhibits.
 */
#include "content/art/vehicles/cars.h"
#include "content/art/vehicles/helicopter.h"
#include "content/art/vehicles/tank.h"
#include "content/art/vehicles/two_wheelers.h"
#include "content/scenes/gallery/exhibits.h"
#include "engine/scene/object.h"

namespace content::gallery {

using namespace engine;
using namespace vehicles;

namespace {

/// Everything on one forecourt: the cars in two ranks, and the heavy machines behind them.
Template MotorPool(Exhibits cars, Exhibits others) {
    // Matched by index with `others`: motorbike, bicycle, tank, helicopter. A fifth machine needs
    // a fifth place here, as the loop below runs to the end of `others`.
    static constexpr Vec3 kOtherPlaces[] = {{-8.2f, 0.f, 8.f}, {-10.f, 0.f, 8.f}, {5.f, 0.f, -7.f}, {-4.5f, 0.f, -6.f}};
    return {"Vehicles", [cars = std::move(cars), others = std::move(others)](Object& root) {
                constexpr int kInFront = 5;
                const Quat slant = Euler(0.f, 50.f, 0.f);
                for (int i = 0; const Template& car : cars) {
                    const bool isInFront = i < kInFront;
                    // Cars 0 to 4 stand at x = 9.5, 5.7, 1.9, -1.9 and -5.7. Car 5 starts the
                    // second rank at 9.5 again, 6.5 m behind the first.
                    const float x = 9.5f - 3.8f * static_cast<float>(isInFront ? i : i - kInFront);
                    Place(car, root).SetLocalPose({{x, 0.f, isInFront ? 7.f : 0.5f}, slant});
                    ++i;
                }
                for (std::size_t i = 0; i < others.size(); ++i)
                    Place(others[i], root).SetLocalPose({kOtherPlaces[i], slant});
            }};
}

}  // namespace

Exhibits Vehicles() {
    Exhibits cars;
    // The template outlives the loop, so it captures the car by value.
    for (const Car car : kCars)
        cars.emplace_back(std::string{MeasuresOf(car).name}, [car](Object& root) { AddCar(root, car); });
    const Exhibits others{{"Motorbike", [](Object& root) { AddMotorbike(root); }},
                          {"Bicycle", [](Object& root) { AddBicycle(root, 1); }},
                          {"Tank", [](Object& root) { AddTank(root); }},
                          {"Helicopter", [](Object& root) { AddHelicopter(root); }}};

    // MotorPool receives copies, because both lists are still needed for the single exhibits
    // below.
    Exhibits all{MotorPool(cars, others)};
    all.insert(all.end(), cars.begin(), cars.end());
    all.insert(all.end(), others.begin(), others.end());
    all.push_back(Row("Wrecks",
                      {{"Car wreck", [](Object& root) { AddWreck(root, Car::Saloon); }},
                       {"Motorbike wreck", [](Object& root) { AddMotorbikeWreck(root); }},
                       {"Tank wreck", [](Object& root) { AddTankWreck(root); }}},
                      3.2f));
    return all;
}

}  // namespace content::gallery
