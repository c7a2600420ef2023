#include "game/camera_input/collision/transparency_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::CollisionSystem {

using namespace engine;

namespace {

constexpr float kCloseEnough = 1e-5f;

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
    // Without one entry for each material, a second object of a faded material would take the faded opacity for its own
    // and leave the material see-through for good.
    const auto known = std::ranges::find_if(objects, [&](const TransObject& entry) {
        return entry.obj.Pointer() == &obj || (material && entry.material == material);
    });
    if (known != objects.end()) {
        known->fadeIn = true;
        known->fadeoutTimer = 0.f;
    } else {
        objects.push_back({obj, material, GetAlpha(obj)});
    }
}

void TransparencyManager::OnFrame() {
    const auto finished = std::ranges::find_if(objects, [this](TransObject& entry) { return Fade(entry); });
    if (finished != objects.end()) objects.erase(finished);
}

bool TransparencyManager::Fade(TransObject& entry) {
    entry.fadeoutTimer += time::Delta();
    if (entry.fadeoutTimer > fadeoutTimerMax) entry.fadeIn = false;
    const float current = entry.material ? entry.material->color.a : 1.f;
    float alpha = 0.f;
    bool finished = false;
    if (entry.fadeIn) {
        alpha = SmoothDamp(current, TransparencyMax, fadeVelocity, TransparencyFadeIn, time::Delta());
    } else {
        alpha = SmoothDamp(current, entry.originalAlpha, fadeVelocity, TransparencyFadeOut, time::Delta());
        // Without a margin, the smoothing would stall a few steps of a float short of the object's own opacity, and the
        // object would be drawn as see-through for good.
        if (std::abs(alpha - entry.originalAlpha) < kCloseEnough) {
            alpha = entry.originalAlpha;
            finished = true;
        }
    }
    if (entry.material) entry.material->color.a = alpha;
    return finished;
}

void TransparencyManager::RestoreAll() {
    for (const TransObject& entry : objects) {
        if (entry.material) entry.material->color.a = entry.originalAlpha;
    }
}

}  // namespace KavoGame::Character::CollisionSystem
