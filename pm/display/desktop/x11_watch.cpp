// Xlib's error handlers for the window's connection.
#include "pm/display/desktop/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace pm::desktop {
namespace {

// Set by Xlib's handlers and by the event check, and cleared only when watch_x11_window starts a
// new watch, so a loss once noted stays noted.
std::atomic<bool> lost{false};
::Window watched = 0;

int note_error(::Display*, XErrorEvent* error) {
    // Errors about other resources are dropped here; Xlib ignores the return value and goes on.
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

}  // namespace

void watch_x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    lost = false;
    XSetErrorHandler(note_error);
    XSetIOErrorHandler(note_broken_connection);
    XSetIOErrorExitHandler(info.info.x11.display, stay_after_broken_connection, nullptr);
    // SDL leaves these events off by default; without them no DestroyNotify would reach
    // x11_window_lost.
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

}  // namespace pm::desktop
