/*
 * Delivers the queued events once, in the order they were sent, and draws through an offscreen
 * window that the whole process shares.
 */
#include "engine/host/headless_host.h"

#include "engine/host/internal/gl_window.h"

namespace engine {

Host::Status HeadlessHost::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), unread.begin(), unread.end());
    unread.clear();
    return status;
}

void HeadlessHost::RequireGraphics() {
    detail::GlWindow::RequireOffscreen();
}

void HeadlessHost::ReleaseGraphics() {
    detail::GlWindow::CloseOffscreen();
}

}  // namespace engine
