#include "game/mission/spawning/kavo_pool_manager.h"

#include <algorithm>

#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {

using namespace engine;

Ref<kavoPoolManager> kavoPoolManager::Instance() {
    if (!instance) instance = FindComponent<kavoPoolManager>();
    return instance;
}

Object& kavoPoolManager::InitObject(const Template& kind, Vec3 position, Quat rotation, Ref<Object> parent) {
    std::vector<Ref<Object>>& made = pool[kind];
    const auto idle = std::ranges::find_if(made, [](Ref<Object> object) { return object && !object->IsActive(); });
    if (idle == made.end()) {
        Object& fresh = Spawn(kind, position, rotation, parent);
        made.emplace_back(fresh);
        return fresh;
    }

    Object& reused = **idle;
    ++timesReused[reused];
    reused.SetPositionAndRotation(position, rotation);
    if (parent && reused.Parent() != parent) reused.SetParent(parent);
    return reused.SetActive(true);
}

Routine kavoPoolManager::DestroyObj(Ref<Object> obj, float time) {
    const Ref<kavoPoolManager> owner = this;  // the routine may run on a component that outlives the pool
    // Without the count, a pick-up collected early and handed out again would vanish when its first delay ran out.
    const int use = timesReused[obj];
    if (time != 0.f) co_await Seconds(time);
    if (owner && obj && timesReused[obj] == use) obj->SetActive(false);
}

void kavoPoolManager::RemoveObjCar(Object& obj) {
    // Without this, removing the car that the hero sits in would remove the hero along with it.
    if (PlayerController::instance) PlayerController::instance->Self().Get<DriveVehicle>()->Abandon(obj);
    Remove(obj, AIContoller::manager->vehicleTemplates);
}

void kavoPoolManager::RemoveObjEnemy(Object& obj) {
    Remove(obj, AIContoller::manager->humanTemplates);
}

void kavoPoolManager::Remove(Object& obj, std::span<const Template> kinds) {
    const auto kind = std::ranges::find(kinds, obj.Name(), &Template::Name);
    if (kind != kinds.end()) std::erase(pool[*kind], Ref<Object>{obj});
    timesReused.erase(obj);
    Destroy(obj);
}

}  // namespace game
