/*
 * Thin wrappers over the engine's object, component and cursor calls. Those that take an object or
 * component accept a null reference and do nothing, or answer false, so callers needn't check
 * first. Both Destroy overloads ignore their second argument.
 */
#include "game/camera_input/utils/compatibility.h"

#include "engine/input/cursor.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace KavoGame::Character::Utils::Compatibility {

using namespace engine;

namespace {

template <class T>
void EnableAll(Ref<Object> object, bool status, Search search) {
    if (!object) return;
    for (const Ref<T>& component : object->GetAllInChildren<T>(search)) component->SetEnabled(status);
}

}  // namespace

void SetVisible(Ref<Object> object, bool status, bool includeInactive) {
    EnableAll<MeshRenderer>(object, status, includeInactive ? Search::InactiveToo : Search::ActiveOnly);
}

bool IsActive(Ref<Object> object) {
    return object && object->IsActiveItself();
}

void SetActive(Ref<Object> object, bool status) {
    if (object) object->SetActive(status);
}

void SetActiveRecursively(Ref<Object> object, bool status) {
    if (!object) return;
    // Each object has an active flag of its own, so setting the parent's alone would leave the
    // children's as they were.
    for (const Ref<Object>& child : object->Children()) SetActiveRecursively(child, status);
    object->SetActive(status);
}

void EnableCollider(Ref<Object> object, bool status) {
    // Colliders on inactive children are passed over and keep their state.
    EnableAll<Collider>(object, status, Search::ActiveOnly);
}

void Destroy(Ref<Object> obj, bool) {
    if (obj) engine::Destroy(obj);
}

void Destroy(Ref<Component> obj, bool) {
    if (obj) engine::Destroy(obj);
}

void SetCursorVisible(bool visible) {
    cursor::SetVisible(visible);
}

void LockCursor(bool lock) {
    // Unlocking still confines the pointer, and its visibility is set separately.
    cursor::SetMode(lock ? cursor::Mode::Locked : cursor::Mode::Confined);
}

bool IsCursorLocked() {
    return cursor::CurrentMode() == cursor::Mode::Locked;
}

}  // namespace KavoGame::Character::Utils::Compatibility
