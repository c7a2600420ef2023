#include "engine/host/headless_host.h"

#include "engine/host/internal/gl_window.h"

namespace engine {

Host::Status HeadlessHost::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), unread.begin(), unread.end());
    unread.clear();
    return status;
}

void HeadlessHost::RequireGraphics() {
    // Never closed: a driver is slow to load, and one context serves every run of the process.
    [[maybe_unused]] static const auto* const offscreen =
        new detail::GlWindow{detail::GlWindow::Kind::Offscreen, "", {1, 1}};
}

}  // namespace engine
