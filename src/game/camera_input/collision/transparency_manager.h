#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
struct Material;
}  // namespace engine

namespace KavoGame::Character::CollisionSystem {

/// Fades the see-through objects that stand between the camera and the player, and brings them back afterwards. The
/// opacity is the shared material's, so everything of that material fades together.
class TransparencyManager final : public engine::Component {
public:
    static TransparencyManager& Instance();

    /// The opacity of something that is in the way.
    float TransparencyMax = 0.5f;
    /// Smoothing times: back to an object's own opacity, and towards `TransparencyMax`.
    float TransparencyFadeOut = 0.2f;
    float TransparencyFadeIn = 0.1f;

    /// The object is in the way now.
    void UpdateObject(engine::Object& obj);

    /// 1 for an object without a mesh.
    static float GetAlpha(const engine::Object& obj);
    static void SetAlpha(const engine::Object& obj, float alpha);

private:
    static constexpr float fadeoutTimerMax = 0.1f;

    /// An object in the way, and its material, which it shares with every other object of that material here.
    struct TransObject {
        engine::Ref<engine::Object> obj;
        engine::Asset<engine::Material> material;  // none for an object that has no mesh
        float originalAlpha = 1.f;
        /// It is still in the way, or was less than `fadeoutTimerMax` ago.
        bool fadeIn = true;
        float fadeoutTimer = 0.f;  // seconds since it was last in the way
    };

    void OnCreate() override { instance = *this; }
    void OnFrame() override;
    void OnQuit() override { RestoreAll(); }
    // Without it, a material that outlives the scene would come into the next one faded.
    void OnDestroy() override { RestoreAll(); }

    /// True once it is back at its own opacity.
    bool Fade(TransObject& entry);
    void RestoreAll();

    static inline engine::Ref<TransparencyManager> instance;
    float fadeVelocity = 0.f;  // one for all
    std::vector<TransObject> objects;
};

}  // namespace KavoGame::Character::CollisionSystem
