/*
 * Decides at each update whether the mouse is captured, from what the scene has asked for and
 * whether a binding wants to look around. The setters only store a wish, which `UpdateCursor`
 * later turns into host settings and into `mouseIsCaptured`, the flag that the bindings read.
 */
#include "engine/input/cursor.h"

#include "engine/base/per_run.h"
#include "engine/host/internal/session.h"
#include "engine/input/internal/devices.h"
#include "engine/input/internal/frame.h"
#include "engine/scene/internal/scene_loader.h"

namespace engine {
namespace {

struct Wish {
    cursor::Mode mode = cursor::Mode::Automatic;
    bool visible = true;
    std::int64_t sceneSerial = 0;
};

Wish& WishOfThisScene() {
    static PerRun<Wish> wish;
    const std::int64_t serial = detail::SceneLoader::Get().loadCount;
    // The wish is reset when it is next asked for after a load, which `loadCount` reveals, so no
    // scene inherits the mode of the one before.
    if (wish->sceneSerial != serial) *wish = {.sceneSerial = serial};
    return *wish;
}

}  // namespace

void detail::UpdateCursor(bool looking) {
    using cursor::Mode;
    const Wish& wish = WishOfThisScene();
    Devices& devices = Devices::Get();
    const bool holdsAlt = devices.held.Has(Key::LeftAlt) || devices.held.Has(Key::RightAlt);
    const bool wantsCapture = wish.mode == Mode::Locked || (wish.mode == Mode::Automatic && looking && !holdsAlt);

    // `pointingOnly` overrules even `Mode::Locked`, and keeps the pointer visible.
    devices.mouseIsCaptured = wantsCapture && !devices.pointingOnly;
    CurrentHost().SetCursor({.captured = devices.mouseIsCaptured,
                             .confined = wish.mode == Mode::Confined,
                             .visible = wish.visible || devices.pointingOnly});
}

namespace cursor {

Mode CurrentMode() {
    return WishOfThisScene().mode;
}
void SetMode(Mode mode) {
    WishOfThisScene().mode = mode;
}
void SetVisible(bool visible) {
    WishOfThisScene().visible = visible;
}
bool IsCaptured() {
    return detail::Devices::Get().mouseIsCaptured;
}

}  // namespace cursor
}  // namespace engine
