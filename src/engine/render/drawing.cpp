#include "engine/render/drawing.h"

#include "engine/render/overlay.h"

namespace engine::render {
namespace {

PerRun<Overlay> screenOverlay;

}  // namespace

Overlay& ScreenOverlay() {
    return *screenOverlay;
}

}  // namespace engine::render
