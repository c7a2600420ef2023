#pragma once

#include "engine/base/per_run.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace KavoGame::Character::Utils {

/// Keeps the cursor locked or free, for a scene that steers with the bare mouse.
class CursorLocking final : public engine::Component {
public:
    bool LockCursor = false;
    engine::Key LockKey = engine::Key::None;
    engine::Key UnlockKey = engine::Key::None;

    /// As of the last frame of a component of this kind.
    static inline engine::PerRun<bool> IsLocked{[] { return false; }};

    static void Lock();
    static void Unlock();

private:
    void OnCreate() override { instance = *this; }
    void OnFrame() override;

    static void Apply(bool lock);

    static inline engine::Ref<CursorLocking> instance;
};

}  // namespace KavoGame::Character::Utils
