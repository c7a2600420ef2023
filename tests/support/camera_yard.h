#pragma once

#include "engine/scene/object.h"
#include "game/camera_input/camera_manager.h"

/// A field with a `DummyPlayer` at the origin, facing +z, under the game's camera rig and control panels.
struct CameraYard {
    /// Fills the scene that is being built. Unless `tuned`, the modes ignore the shipped parameter files.
    void Build(bool tuned = false);

    engine::Object& Camera() const { return manager->Self(); }

    engine::Ref<engine::Object> player;
    engine::Ref<KavoGame::Character::CameraManager> manager;
    engine::Ref<KavoGame::Character::Modes::CameraMode> vehicleMode;
    engine::Ref<KavoGame::Character::Modes::CameraMode> shopMode;
};
