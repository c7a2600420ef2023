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

void DebugDraw::Sphere(Vec3 position, float scale, Color color, int frames) {
    DbgObject& slot = Instance().TakeSlot();
    slot.timer = frames;
    slot.obj->SetActive(true).SetPosition(position).SetLocalScale(Vec3{scale});
    slot.obj->Get<MeshRenderer>()->OwnMaterial().color = color;
}

DebugDraw::DbgObject& DebugDraw::TakeSlot() {
    DbgObject* unused = nullptr;
    for (DbgObject& slot : dbgObjects) {
        if (!slot.obj) {
            unused = &slot;
        } else if (!slot.obj->IsActiveItself()) {
            return slot;
        }
    }
    if (!unused) return *std::ranges::min_element(dbgObjects, {}, &DbgObject::timer);

    unused->obj = Self().AddChild("Sphere");
    unused->obj->Add<MeshRenderer>(primitives::Sphere(), MakeMaterial({.name = "VertexLit"}));
    return *unused;
}

void DebugDraw::OnFrame() {
    Self().SetActive(*Enabled);
    for (DbgObject& slot : dbgObjects) {
        if (Debug::IsActive(slot.obj) && --slot.timer < 0) slot.obj->SetActive(false);
    }
}

}  // namespace KavoGame::Character::Utils
