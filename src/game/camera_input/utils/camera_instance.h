#pragma once

#include <string>

#include "engine/scene/object.h"

// The camera's singletons gather under one root object, and each can be made on first use.
namespace KavoGame::Character::Utils::CameraInstance {

inline constexpr std::string_view RootName = "GameCamera";

/// Found by its name, or else created.
engine::Object& GetCameraRoot();

/// The active `T` under the root, or else a new one on a new object called `name`.
template <class T>
T& CreateInstance(std::string name) {
    engine::Object& root = GetCameraRoot();
    const engine::Ref<T> found = root.GetInChildren<T>();
    return found ? *found : root.AddChild(std::move(name)).Add<T>();
}

/// The same, remembered in `instance` for as long as it exists.
template <class T>
T& FindOrCreate(engine::Ref<T>& instance, const char* name) {
    if (!instance) instance = CreateInstance<T>(name);
    return *instance;
}

}  // namespace KavoGame::Character::Utils::CameraInstance
