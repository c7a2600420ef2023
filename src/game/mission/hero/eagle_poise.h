#pragma once

#include "engine/scene/object.h"

namespace engine {
class Body;
class ClipPlayer;
class SoundSource;
}  // namespace engine

namespace game {

/// On the eagle's model: suits its wings, its lean and the sound of the wind to how the hero above it moves. Its clip
/// player needs "Hover", "Flap" and "Glide".
class EaglePoise final : public engine::Component {
public:
    engine::Ref<engine::SoundSource> wind;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    engine::Ref<engine::Body> hero;
    engine::Ref<engine::ClipPlayer> wings;
    engine::Vec3 lastHeading;
    float lastHeight = 0.f;
};

}  // namespace game
