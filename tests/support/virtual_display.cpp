/*
 * Runs an Xvfb server as a child process for as long as the object lives, and works its windows
 * through xdotool and Xlib. The constructor learns the display's name from the server's output,
 * and the other methods reach the display by that name. `FindDialog` gives a window as a decimal
 * number in text, which `AskToClose` reads back. Both open a connection of their own and close it
 * on return.
 */
#include "support/virtual_display.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// With `-displayfd 1` the server picks a free number itself and prints it, with a newline, once it
// is ready for clients. `-noreset` keeps it from resetting whenever its last client leaves, which
// happens after each short connection.
VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"}) {
    const auto started = [&] { return server.Output().ends_with('\n'); };
    // A server that dies ends the wait early, so `started` is asked once more to tell the two
    // outcomes apart.
    if (!Eventually([&] { return started() || !server.Running(); }) || !started()) {
        // The destructor does not run after a throw here, so the server has to be stopped first.
        server.Signal(SIGTERM);
        throw std::runtime_error("Xvfb did not start. It said:\n" + server.Wait().errors);
    }
    // `stoi` stops at the newline: "99\n" becomes ":99".
    name = ":" + std::to_string(std::stoi(server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
    server.Signal(SIGTERM);  // so that it takes its socket away
    server.Wait();
}

void VirtualDisplay::Adopt() const {
    setenv("DISPLAY", name.c_str(), /*overwrite=*/1);
    // Toolkits that know both would otherwise prefer Wayland.
    unsetenv("WAYLAND_DISPLAY");
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process{arguments, {Variable()}}.Wait().output;
}

namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection Connect(const std::string& name) {
    Connection display{XOpenDisplay(name.c_str()), XCloseDisplay};
    if (!display) throw std::runtime_error("The display does not open");
    return display;
}

}  // namespace

std::string VirtualDisplay::FindDialog(const std::string& title) const {
    const Connection display = Connect(name);
    // Xlib's own handler would end the process. This one applies to the whole process and stays in
    // place.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window that has just closed is none
    // The raw bytes of a property, or an empty string if the window lacks it or it has another
    // type.
    const auto property = [&](Window window, const char* name, Atom type) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* values = nullptr;
        XGetWindowProperty(display.get(), window, XInternAtom(display.get(), name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &left, &values);
        std::string bytes;
        // Xlib hands items of 32 bits over as longs.
        const std::size_t size = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        if (values && actualType == type) bytes.assign(reinterpret_cast<const char*>(values), count * size);
        if (values) XFree(values);
        return bytes;
    };
    const Atom dialog = XInternAtom(display.get(), "_NET_WM_WINDOW_TYPE_DIALOG", False);
    const Atom text = XInternAtom(display.get(), "UTF8_STRING", False);

    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count)) return "";
    std::string found;
    // Without a window manager to wrap them, top-level windows are direct children of the root.
    // They come from bottom to top, so the topmost match wins.
    for (const Window window : std::span{children, count}) {
        const std::string types = property(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
        std::vector<Atom> atoms(types.size() / sizeof(long));
        // Copied, since the bytes of a string need not be aligned for an `Atom`.
        if (!atoms.empty()) std::memcpy(atoms.data(), types.data(), atoms.size() * sizeof(long));
        if (std::ranges::find(atoms, dialog) != atoms.end() && property(window, "_NET_WM_NAME", text) == title)
            found = std::to_string(window);
    }
    if (children) XFree(children);
    return found;
}

// `window` must be a number, as `FindDialog` gives it: `stoul` throws on an empty string.
void VirtualDisplay::AskToClose(const std::string& window) const {
    const Connection display = Connect(name);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(window),
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With no event mask it goes to the client that created the window. Closing the connection on
    // return flushes it out.
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}
