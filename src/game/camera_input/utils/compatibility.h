#pragma once

#include "engine/scene/object.h"

// Switches that do nothing when their object is missing, and the cursor.
namespace KavoGame::Character::Utils::Compatibility {

/// Every mesh at or below the object.
void SetVisible(engine::Ref<engine::Object> object, bool status, bool includeInactive);
bool IsActive(engine::Ref<engine::Object> object);
void SetActive(engine::Ref<engine::Object> object, bool status);
void SetActiveRecursively(engine::Ref<engine::Object> object, bool status);
void EnableCollider(engine::Ref<engine::Object> object, bool status);
/// At the end of the frame. Assets are shared, and go with the last of their users whatever `allowDestroyingAssets`
/// says.
void Destroy(engine::Ref<engine::Object> obj, bool allowDestroyingAssets = false);
void Destroy(engine::Ref<engine::Component> obj, bool allowDestroyingAssets = false);

void SetCursorVisible(bool visible);
/// An unlocked cursor is still kept inside the window.
void LockCursor(bool lock);
bool IsCursorLocked();

}  // namespace KavoGame::Character::Utils::Compatibility
