#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace game {

/// Beside a light: drifts from colour to colour, while its sector is active.
class PointDisco final : public engine::Component {
public:
    std::vector<engine::Color> Colors;
    float Speed = 1.f;
    /// Shown while the light shines.
    engine::Ref<engine::Object> Companion;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Light> pointLight;  // every light of the engine is a point of light
    std::size_t index = 0;
};

}  // namespace game

namespace KavoGame::GlobalComponent {

/// Closes the view in with a dense fog while the camera is under water.
class UnderwaterEffect final : public engine::Component {
public:
    static inline engine::Ref<UnderwaterEffect> Instance;

    engine::Color FogColor;
    /// Where the fog is complete, in metres.
    float FogStartDistance = 0.f;

    /// The height of the water's surface.
    void SetDepth(float d) { depth = d; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Color noramalColor;
    engine::Ref<engine::Camera> gameCamera;
    float depth = -engine::kInfinity;
    bool effectEnabled = false;
};

}  // namespace KavoGame::GlobalComponent
