/*
 * Draws debug spheres from a fixed pool of 20 slots and finds the centre of an object's meshes. A
 * call to Sphere first reuses a switched-off sphere, then fills an empty slot, and at last takes
 * over a running one. OnFrame counts the timers down and switches spheres off without destroying
 * them, which is what makes them reusable.
 */
#include "game/camera_input/utils/debug.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::Utils {

using namespace engine;

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) log::Error("Assert! {}", message);
}

Vec3 Debug::GetCentroid(Object& object) {
    std::vector<Ref<MeshRenderer>> rigid = object.GetAllInChildren<MeshRenderer>();
    // Skinned renderers are found as mesh renderers too, so they are taken out before the average.
    std::erase_if(rigid, [](Ref<MeshRenderer> each) { return static_cast<bool>(each.As<SkinnedMeshRenderer>()); });
    if (rigid.empty()) {
        const Ref<SkinnedMeshRenderer> skinned = object.GetInChildren<SkinnedMeshRenderer>();
        return skinned ? skinned->WorldBounds().Center() : object.Position();
    }
    Vec3 sum = kZero;
    for (const Ref<MeshRenderer>& each : rigid) sum += each->WorldBounds().Center();
    return sum / static_cast<float>(rigid.size());
}

DebugDraw& DebugDraw::Instance() {
    return CameraInstance::FindOrCreate(instance, "DebugDraw");
}

void DebugDraw::OnCreate() {
    instance = *this;
    debugRoot = Self();
}

void DebugDraw::Sphere(Vec3 position, float scale, Color color, int frames) {
    const auto reuse = [&](DbgObject& slot) {
        slot.obj->SetActive(true).SetPosition(position).SetLocalScale(Vec3{scale});
        slot.timer = frames;
        slot.obj->Get<MeshRenderer>()->OwnMaterial().color = color;
    };
    std::array<DbgObject, 20>& slots = Instance().dbgObjects;
    for (DbgObject& slot : slots) {
        if (slot.obj && !slot.obj->IsActiveItself()) return reuse(slot);
    }
    const auto empty =
        std::ranges::find_if(slots.rbegin(), slots.rend(), [](const DbgObject& slot) { return !slot.obj; });
    if (empty == slots.rend()) {
        // Here all 20 are running, so sorting by timer brings the one with the fewest frames left
        // to the front.
        std::ranges::sort(slots, {}, &DbgObject::timer);
        return reuse(slots.front());
    }
    empty->obj = Instance().debugRoot->AddChild("Sphere").SetPosition(position);
    empty->obj->Add<MeshRenderer>(primitives::Sphere(), MakeMaterial({.name = "VertexLit", .color = color}));
    empty->timer = frames;
}

void DebugDraw::OnFrame() {
    debugRoot->SetActive(*Enabled);
    for (DbgObject& slot : dbgObjects) {
        // A sphere given 2 frames counts 1, 0, -1 and goes off in the third update.
        if (slot.obj && --slot.timer < 0) slot.obj->SetActive(false);
    }
}

}  // namespace KavoGame::Character::Utils
