/*
 * Checks whether a display is reachable: an X connection that opens, which is closed at once, or
 * else the Wayland socket in WAYLAND_DISPLAY, a relative name taken under XDG_RUNTIME_DIR.
 */
#include "platform/ui/framework/Display.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <X11/Xlib.h>

bool CanOpenDisplay() {
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland) return false;
    std::filesystem::path socket(wayland);
    if (socket.is_relative()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        socket = std::filesystem::path(runtime) / socket;
    }
    std::error_code ec;
    // An error while checking counts as no socket.
    return std::filesystem::exists(socket, ec);
}
