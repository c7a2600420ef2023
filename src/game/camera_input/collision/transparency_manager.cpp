#include "game/camera_input/collision/transparency_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/camera_input/collision/markers.h"
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::CollisionSystem {

using namespace engine;

namespace {

constexpr float kCloseEnough = 0.001f;

Asset<Material> MaterialOf(const Object& obj) {
    const Ref<MeshRenderer> renderer = obj.Get<MeshRenderer>();
    return renderer ? renderer->FirstMaterial() : nullptr;
}

}  // namespace

TransparencyManager& TransparencyManager::Instance() {
    return Utils::CameraInstance::FindOrCreate(instance, "TransparencyManager");
}

float TransparencyManager::GetAlpha(const Object& obj) {
    const Asset<Material> material = MaterialOf(obj);
    return material ? material->color.a : 1.f;
}

void TransparencyManager::SetAlpha(const Object& obj, float alpha) {
    if (const Asset<Material> material = MaterialOf(obj)) material->color.a = alpha;
}

void TransparencyManager::UpdateObject(Object& obj) {
    const Asset<Material> material = MaterialOf(obj);
    if (!material) return;
    // Without one entry for each material, a second object of a faded material would take the faded opacity for its own
    // and leave the material see-through for good.
    if (const auto known = std::ranges::find(objects, material, &TransObject::material); known != objects.end()) {
        known->fadeIn = true;
        known->fadeoutTimer = 0.f;
    } else if (obj.Get<FadesAlone>()) {
        // Without its own material, one hedge in the way would fade every hedge of the city with it.
        const Ref<MeshRenderer> renderer = obj.Get<MeshRenderer>();
        renderer->SetMaterial(MakeMaterial(*material));
        objects.push_back({.material = renderer->FirstMaterial(),
                           .originalAlpha = material->color.a,
                           .alone = Ref<Renderer>{renderer},
                           .shared = material});
    } else {
        objects.push_back({material, GetAlpha(obj)});
    }
}

void TransparencyManager::OnFrame() {
    const auto finished = std::ranges::find_if(objects, [this](TransObject& entry) { return Fade(entry); });
    if (finished == objects.end()) return;
    if (finished->alone) finished->alone->SetMaterial(finished->shared);
    objects.erase(finished);
}

bool TransparencyManager::Fade(TransObject& entry) {
    float& alpha = entry.material->color.a;
    entry.fadeoutTimer += time::Delta();
    if (entry.fadeoutTimer > fadeoutTimerMax) entry.fadeIn = false;
    if (entry.fadeIn) {
        alpha = SmoothDamp(alpha, TransparencyMax, fadeVelocity, TransparencyFadeIn, time::Delta());
        return false;
    }
    alpha = SmoothDamp(alpha, entry.originalAlpha, fadeVelocity, TransparencyFadeOut, time::Delta());
    // Without a margin, the smoothing would stop a hair short of the object's own opacity, which it would never get
    // back.
    if (std::abs(alpha - entry.originalAlpha) > kCloseEnough) return false;
    alpha = entry.originalAlpha;
    return true;
}

void TransparencyManager::RestoreAll() {
    for (const TransObject& entry : objects) {
        entry.material->color.a = entry.originalAlpha;
        if (entry.alone) entry.alone->SetMaterial(entry.shared);
    }
}

}  // namespace KavoGame::Character::CollisionSystem
