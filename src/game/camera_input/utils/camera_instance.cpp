/*
 * Remembers the root in a static reference, and finds or creates it again once that object is
 * gone.
 */
#include "game/camera_input/utils/camera_instance.h"

namespace KavoGame::Character::Utils::CameraInstance {

using namespace engine;

Object& GetCameraRoot() {
    static Ref<Object> cameraRoot;
    if (!cameraRoot) cameraRoot = FindObject(RootName);
    if (!cameraRoot) cameraRoot = CreateObject(std::string{RootName});
    return *cameraRoot;
}

}  // namespace KavoGame::Character::Utils::CameraInstance
