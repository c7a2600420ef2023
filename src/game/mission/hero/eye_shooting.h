#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

namespace game {

/// The hero's eye laser. While its button is held it burns whatever is under the crosshair, every frame. It shows and
/// costs nothing while that is the sky.
class EyeShooting final : public engine::Component {
public:
    /// The character that carries `characterShield`.
    static constexpr int kShieldBearer = 10;

    void StartFireLaser();
    void EndFireLaser();

    /// Each frame.
    int dmgLaser = 0;
    float range = 0.f;
    /// The eyes.
    engine::Ref<engine::Object> laserTransform;
    engine::Ref<engine::Object> crosshairRec;
    /// `beam` has the line.
    engine::Ref<engine::Object> beamStart, beamEnd, beam;
    /// Metres before the surface at which it ends.
    float beamEndOffset = 1.f;
    /// Repeats of the texture a second, and metres to a repeat.
    float textureScrollSpeed = 8.f;
    float textureLengthScale = 3.f;
    engine::Ref<engine::Object> characterShield;

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowBeam(bool shown);
    void DrawBeam(engine::Vec3 target);

    engine::Ref<engine::Camera> camMain;
    engine::Ref<engine::Object> camTrasform;
    engine::Ref<engine::LineRenderer> line;
    bool isPressing = false;
    bool isStart = false;  // the beam is shown
};

}  // namespace game
