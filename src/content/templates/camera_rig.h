#pragma once

#include "engine/scene/object.h"
#include "game/camera_input/camera_manager.h"

namespace content {

struct CameraRig {
    engine::Object& root;
    KavoGame::Character::CameraManager& manager;
    /// The modes that the manager has no field for.
    KavoGame::Character::Modes::CameraMode& vehicleMode;
    KavoGame::Character::Modes::CameraMode& shopMode;
};

/// The game's camera with its modes, its effects, its ears and the input slots. It looks after `target`, whose solid
/// colliders need the tag "Player". The modes' parameters are in data/Config.
CameraRig AddCameraRig(engine::Object& target);

/// Adds a mode, or the collision service, to the root of a rig: an object with the component and its parameter sets.
template <class Component, class Parameters>
Component& AddWithParameters(engine::Object& root, std::string name) {
    engine::Object& object = root.AddChild(std::move(name));
    object.Add<Parameters>();
    return object.Add<Component>();
}

}  // namespace content
