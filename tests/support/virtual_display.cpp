#include "support/virtual_display.h"

#include <csignal>
#include <cstdlib>

#include <X11/Xlib.h>

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"}) {
    const auto started = [&] { return server.Output().ends_with('\n'); };
    if (!Eventually([&] { return started() || !server.Running(); }) || !started()) {
        server.Signal(SIGTERM);
        throw std::runtime_error("Xvfb did not start. It said:\n" + server.Wait().errors);
    }
    name = ":" + std::to_string(std::stoi(server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
    server.Signal(SIGTERM);  // so that it takes its socket away
    server.Wait();
}

void VirtualDisplay::Adopt() const {
    setenv("DISPLAY", name.c_str(), /*overwrite=*/1);
    unsetenv("WAYLAND_DISPLAY");
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process{arguments, {Variable()}}.Wait().output;
}

void VirtualDisplay::AskToClose(const std::string& window) const {
    const std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(name.c_str()), XCloseDisplay};
    if (!display) throw std::runtime_error("The display does not open");
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(window),
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}
