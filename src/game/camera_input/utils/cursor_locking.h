#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace KavoGame::Character::Utils {

/// Keeps the cursor locked or free, for a scene that steers with the bare mouse.
class CursorLocking final : public engine::Component {
public:
    bool LockCursor = false;
    engine::Key LockKey = engine::Key::None;
    engine::Key UnlockKey = engine::Key::None;

    /// As of this component's last frame; false in a scene without one.
    static bool IsLocked() { return instance && instance->locked; }
    static void Lock();
    static void Unlock();

private:
    void OnCreate() override { instance = *this; }
    void OnFrame() override;

    static void Apply(bool lock);

    static inline engine::Ref<CursorLocking> instance;
    bool locked = false;
};

}  // namespace KavoGame::Character::Utils
