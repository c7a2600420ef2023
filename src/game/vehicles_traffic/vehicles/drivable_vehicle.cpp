/*
 * Carries a vehicle through its life in the pool: MakeReady sets it up, Drive hands it to the
 * player, GetOut starts the exit and DeInit clears it for the next use. Driving is left to a
 * pooled controller that is mounted on the vehicle for one ride. On the way out the controller
 * moves to oldController until its own exit is over, and OnExitFinished then returns it. While a
 * vehicle stands abandoned, a substrate collider takes the place of its wheels, so each new use
 * has to switch them back.
 */
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel.h"
#include "engine/render/renderer.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/traffic/traffic_driver.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "game/world/quests/quest_events.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr float MagicConstant = 0.083f;  // the twelfth in the inertia of a box
constexpr float kKmhPerMetreASecond = 3.6f;

Asset<Material>* PaintedSlotOf(Renderer& renderer) {
    // A lone material is taken whatever its name. Among several, the last one whose name begins
    // with "Body" wins, and null means that the renderer is not painted. The pointer leads into
    // the renderer's own list, so writing through it repaints.
    if (renderer.materials.size() == 1) return &renderer.materials.front();
    for (Asset<Material>& slot : renderer.materials | std::views::reverse) {
        if (slot && slot->name.starts_with("Body")) return &slot;
    }
    return nullptr;
}

}  // namespace

void DrivableVehicle::OnCreate() {
    for (auto [number, name] : {std::pair{&chatacterLayerNumber, "Character"},
                                {&smallDynamicLayerNumber, "SmallDynamic"},
                                {&terrainLayerNumber, "Terrain"},
                                {&staticObjectLayerNumber, "SimpleStaticObject"},
                                {&complexStaticObjectLayerNumber, "ComplexStaticObject"},
                                {&bigDynamicLayerNumber, "BigDynamic"},
                                {&defaultLayerNumber, "Default"},
                                {&WaterLayerNumber, "Water"}}) {
        // A number of -1 stands for unset; one that was set beforehand is kept.
        if (*number == -1) *number = layers::Named(name);
    }
    AnimateGetInOut = true;
    mainRigidbody = Self().Get<Body>();
    vehStatus = Self().GetInChildren<VehicleStatus>();
    boxSource = Self().GetInChildren<BoxCollider>();
    wheels = Self().GetAllInChildren<Wheel>(Search::InactiveToo);
}

const VehicleSpecific& DrivableVehicle::Specific() const {
    // Read from the prefab's prototype, so it works without a controller or a mounted copy, but
    // the prefab has to be set.
    return *VehicleSpecificPrefab.Prototype().Get<VehicleSpecific>();
}

bool DrivableVehicle::IsAnyWheelGrounded() const {
    return std::ranges::any_of(wheels, [](Ref<Wheel> wheel) { return wheel->IsGrounded(); });
}

float DrivableVehicle::Speed() const {
    // Only motion along the nose counts: 10 m/s forwards gives 36, the same in reverse -36, and a
    // pure sideways slide 0.
    return Dot(mainRigidbody->Velocity(), Self().Forward()) * kKmhPerMetreASecond;
}

void DrivableVehicle::Init() {
    if (!VehicleControllerPrefab)
        throw std::logic_error(fmt::format("{0} DrivableVehicle is missing VehicleControllerPrefab", Self().Name()));
    MakeReady();
}

void DrivableVehicle::MakeReady() {
    // A car that the player has left stands on its substrate: handed out again as traffic, it would have no wheels.
    ChangeSubstrate(false);
    vehStatus->Initialization();
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
}

void DrivableVehicle::DeInit() {
    // A car taken back while its door still shuts would keep that controller out of the pool for good.
    FinishPendingExit();
    AnimateGetInOut = true;
    // The member is emptied before the pool is called, so whatever runs on the return already
    // finds no controller.
    PoolManager::Instance()->ReturnToPool(std::exchange(controller, nullptr));
    RemoveObstacle();
    // Handed out again on dry land, a car that had sunk would still refuse the player and drown its driver.
    IsOnWater = false;
    waterDepth = kNoWater;
}

bool DrivableVehicle::IsDriverVulnerable() const {
    return !Specific().IsArmored;
}

Ref<Object> DrivableVehicle::GetDriverSkeletonRoot() const {
    return Specific().Skeleton->FindChild("metarig");
}

bool DrivableVehicle::IsAbleToEnter() const {
    return mainRigidbody->Speed() < MaxSpeedToEnter;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 point) const {
    return Dot(point - Self().Position(), Self().Right()) > 0.f;
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object&, Vec3& offset) const {
    const Vec3 right = Self().Right();
    // Only a free left side returns false. If it is blocked the answer is true even when the right
    // is free, and the offset tells the two cases apart: to the right if there is room, otherwise
    // upwards.
    if (!IsSideBlocked(-right, ExitLeftMinDistance, blockedLayerMask)) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    const bool isHemmedIn = IsSideBlocked(right, ExitRightMinDistance, blockedLayerMask);
    offset = isHemmedIn ? kUp * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

bool DrivableVehicle::IsSideBlocked(Vec3 direction, float distance, LayerMask mask) const {
    // The ray starts inside the vehicle, at half its height, so the distance has to cover half the
    // width as well as the room for a person.
    const Vec3 middle = Self().Position() + Self().Up() * (Specific().MaxHeight / 2.f);
    return physics::CastRay({middle, direction}, distance, mask).has_value();
}

void DrivableVehicle::Drive(HitEntity& driver) {
    // A vehicle without a controller prefab, or one already being driven, ignores the call.
    if (!VehicleControllerPrefab || controller) return;
    // The wheels have to be back before the controller's Init, which collects them and sets their
    // brakes.
    ChangeSubstrate(false);
    vehStatus->SetCameraIgnoreCollision();
    mainRigidbody->SetVelocity(kZero);

    PoolManager& pool = *PoolManager::Instance();
    controller = pool.GetFromPool<VehicleController>(VehicleControllerPrefab);
    pool.AddBeforeReturnEvent(controller, {*this, &DrivableVehicle::OnControllerReturned});
    GlobalComponent::Utils::Mount(controller->Self(), Self());
    controller->Init(*this);

    ShowSimpleModel(false);
    CurrentDriver = driver;
    DismissTrafficDriver();
    GlobalComponent::Qwest::Events().GetIntoVehicleEvent(*this);
    // A request to skip the animation holds for one entry only; the controller's Init has read it
    // by now.
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (controller) {
        // The controller is moved aside before DeInit is called, because a car without a door
        // animation can finish within that call, and OnExitFinished needs to find it in
        // oldController.
        oldController = std::exchange(controller, nullptr);
        oldController->DeInit({*this, &DrivableVehicle::OnExitFinished});
    }
    vehStatus->RemoveCameraIgnoreCollision();
}

void DrivableVehicle::OnExitFinished() {
    // The wheels stay until the exit is over, as the controller may still be using them while the
    // door shuts.
    ChangeSubstrate(true);
    PoolManager::Instance()->ReturnToPool(std::exchange(oldController, nullptr));
    GlobalComponent::Qwest::Events().GetOutVehicleEvent(*this);
}

void DrivableVehicle::FinishPendingExit() {
    // This cuts the wait for the door short and leads to OnExitFinished; with no exit under way it
    // does nothing.
    if (oldController) oldController->FinishDeInit();
}

void DrivableVehicle::ShowSimpleModel(bool shown) const {
    if (SimpleModel) SimpleModel->SetActive(shown);
}

void DrivableVehicle::SetDummyDriver(DummyDriverVehicle& driver) {
    DummyDriver = driver;
    PoolManager::Instance()->AddBeforeReturnEvent(driver, {*this, &DrivableVehicle::OnDummyDriverReturned});
}

void DrivableVehicle::OnDummyDriverReturned(Object& driver) {
    // Another driver may have taken the seat since this one was registered, and must not be
    // cleared by the return of the old one.
    if (DummyDriver && &DummyDriver->Self() == &driver) DummyDriver = nullptr;
}

void DrivableVehicle::DismissTrafficDriver() const {
    PoolManager::Instance()->ReturnToPool(Self().GetInChildren<Traffic::TrafficDriver>());
}

bool DrivableVehicle::AddObstacle() {
    // False tells the caller that an obstacle was already there and nothing was added.
    if (obstacle) return false;
    obstacle = Self().Add<NavigationObstacle>();
    obstacle->size = boxSource->Size();
    obstacle->center = boxSource->Center();
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    Destroy(Ref<Component>{std::exchange(obstacle, nullptr)});
}

void DrivableVehicle::StopVehicle() {
    for (const Ref<Wheel> wheel : wheels) wheel->SetBrakeTorque(BrakeTorqueOnStart);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Object> point) {
    // The point's local position does not include the vehicle's own scale, so it is multiplied in.
    if (point) mainRigidbody->SetCenterOfMass(point->LocalPosition() * Self().LocalScale());
    // Measured upright, so that a car set up on its side gets the inertia of the car and not of its tilted outline.
    const Quat rotation = Self().Rotation();
    Self().SetRotation(kNoRotation);
    const Vec3 size = vehStatus->Self().Get<Collider>()->WorldBounds().Size();
    const Vec3 squares = size * size;
    const Vec3 spread{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
    // For a box, each axis takes the squares of the other two sides. A mass of 1200 and a size of
    // 2 by 1.5 by 4 m give 1200 * 0.083 * (2.25 + 16), about 1818, round the x axis.
    mainRigidbody->SetInertia(mainRigidbody->Mass() * MagicConstant * spread);
    mainRigidbody->SetAngularVelocity(kZero);
    Self().SetRotation(rotation);
}

void DrivableVehicle::ChangeSubstrate(bool on) {
    // Both parts are needed for the exchange; a vehicle that lacks either keeps what it has, so it
    // is not left with nothing to stand on.
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!on);
    VehicleSubstrateColider->SetActive(on);
}

void DrivableVehicle::ChangeBodyColor(std::span<const Ref<Renderer>> renderers) {
    if (!Tuning) return;
    for (const Ref<Renderer> renderer : renderers) {
        if (Asset<Material>* slot = PaintedSlotOf(*renderer)) *slot = GetBodyMaterial();
    }
}

Asset<Material> DrivableVehicle::GetBodyMaterial() {
    // A negative index means that no colour has been drawn yet. Once drawn it is kept, so all
    // painted renderers match and later calls to MakeReady give the same colour.
    if (bodyMaterialIndex < 0) bodyMaterialIndex = Random().Range(0, static_cast<int>(BodyMaterials.size()));
    return BodyMaterials.at(static_cast<std::size_t>(bodyMaterialIndex));
}

}  // namespace KavoGame::Vehicle
