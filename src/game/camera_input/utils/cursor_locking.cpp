/*
 * Puts the stored lock wish on the cursor again in each frame, after which the two keys may change
 * it.
 */
#include "game/camera_input/utils/cursor_locking.h"

#include "engine/input/input.h"
#include "game/camera_input/utils/compatibility.h"

namespace KavoGame::Character::Utils {

void CursorLocking::Lock() {
    Apply(true);
}

void CursorLocking::Unlock() {
    Apply(false);
}

void CursorLocking::Apply(bool lock) {
    Compatibility::LockCursor(lock);
    Compatibility::SetCursorVisible(!lock);
    // The wish has to change too, or the next OnFrame would undo a static call.
    instance->LockCursor = lock;
}

void CursorLocking::OnFrame() {
    Apply(LockCursor);
    *IsLocked = Compatibility::IsCursorLocked();
    if (engine::input::WasPressed(LockKey)) Lock();
    if (engine::input::WasPressed(UnlockKey)) Unlock();
    if (!Compatibility::IsCursorLocked()) Compatibility::SetCursorVisible(true);
}

}  // namespace KavoGame::Character::Utils
