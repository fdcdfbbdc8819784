// Xlib's error handlers for the window's connection.
#include "pm/display/desktop/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <atomic>
#include <cstdlib>

namespace pm::desktop {
namespace {

std::atomic<bool> lost{false};
::Window watched = 0;

int note_error(::Display*, XErrorEvent* error) {
    if (error->resourceid == watched && (error->error_code == BadWindow || error->error_code == BadDrawable))
        lost = true;
    return 0;
}

int note_broken_connection(::Display*) {
    lost = true;
    return 0;
}

// Returning from here leaves the connection marked broken, and Xlib's calls on it do nothing.
void stay_after_broken_connection(::Display*, void*) {
    lost = true;
}

std::optional<SDL_SysWMinfo> x11_info(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return info;
}

}  // namespace

void watch_x11_window(SDL_Window* window) {
    const auto found = x11_info(window);
    if (!found) return;
    const SDL_SysWMinfo& info = *found;
    watched = info.info.x11.window;
    lost = false;
    XSetErrorHandler(note_error);
    XSetIOErrorHandler(note_broken_connection);
    XSetIOErrorExitHandler(info.info.x11.display, stay_after_broken_connection, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool x11_window_lost(const SDL_Event& event) {
    if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event.syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == watched) lost = true;
    }
    return lost;
}

bool x11_window_lost() {
    return lost;
}

void size_x11_window_in_cells(SDL_Window* window, int cell_width, int cell_height) {
    const auto info = x11_info(window);
    if (!info) return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long given = 0;
    XGetWMNormalHints(info->info.x11.display, info->info.x11.window, hints, &given);
    hints->width_inc = cell_width;
    hints->height_inc = cell_height;
    hints->base_width = 0;
    hints->base_height = 0;
    hints->flags |= PResizeInc | PBaseSize;
    XSetWMNormalHints(info->info.x11.display, info->info.x11.window, hints);
    XFree(hints);
}

std::optional<double> x11_resource_dpi() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<double> dpi;
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        if (XrmDatabase database = XrmGetStringDatabase(resources)) {
            char* type = nullptr;
            XrmValue value{};
            if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
                const double read = std::atof(value.addr);
                if (read > 0) dpi = read;
            }
            XrmDestroyDatabase(database);
        }
    }
    XCloseDisplay(display);
    return dpi;
}

}  // namespace pm::desktop
