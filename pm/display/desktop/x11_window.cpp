// Xlib's error handlers for the window's connection.
#include "pm/display/desktop/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace pm::desktop {
namespace {

// Written by the Xlib handlers below, from inside whatever Xlib call failed, and read by both
// forms of x11_window_lost. Only a new watch_x11_window clears it.
std::atomic<bool> lost{false};
::Window watched = 0;

int note_error(::Display*, XErrorEvent* error) {
    // Only an error naming the watched window counts as a loss. One about another window, such as
    // a child that vanished while being queried, is swallowed.
    if (error->resourceid == watched && (error->error_code == BadWindow || error->error_code == BadDrawable))
        lost = true;
    return 0;
}

// Xlib calls its exit handler once this returns, and the default one ends the process, so
// stay_after_broken_connection has to be installed as well.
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
    // Setting the hints replaces the whole property, so the ones already there are read first and
    // kept.
    XGetWMNormalHints(info->info.x11.display, info->info.x11.window, hints, &given);
    hints->width_inc = cell_width;
    hints->height_inc = cell_height;
    // Sizes count from zero: with cells 8 pixels wide, 80 columns are 640 pixels. Without a base
    // size, window managers count the steps from the minimum size.
    hints->base_width = 0;
    hints->base_height = 0;
    hints->flags |= PResizeInc | PBaseSize;
    XSetWMNormalHints(info->info.x11.display, info->info.x11.window, hints);
    XFree(hints);
}

namespace {

// The window a window property names, or 0.
::Window window_property(::Display* display, ::Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    // A missing property also returns Success, with type None, hence the type check. Format 32
    // data arrives as an array of longs, whatever their size, so it can be read as a Window.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

}  // namespace

bool window_manager_runs(SDL_Window* window) {
    const auto info = x11_info(window);
    if (!info) return true;
    ::Display* display = info->info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // If the named window is gone, the second read raises BadWindow, which Xlib's default handler
    // answers by exiting, so watch_x11_window must have installed note_error by then. A reused id
    // fails the comparison, as a real check window names itself.
    const ::Window named = window_property(display, DefaultRootWindow(display), check);
    // A window manager that ended leaves the property behind, naming a window that is gone.
    return named != 0 && window_property(display, named, check) == named;
}

// Looks at the root's direct children only, and compares with the instance name (res_name), not
// res_class. The given window is counted too if it matches.
int x11_shown_windows_of_class(SDL_Window* window, const char* name) {
    const auto info = x11_info(window);
    if (!info) return 0;
    ::Display* display = info->info.x11.display;
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    int found = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        if (!XGetClassHint(display, children[i], &hint)) continue;
        if (hint.res_name && std::strcmp(hint.res_name, name) == 0) ++found;
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
    }
    if (children) XFree(children);
    return found;
}

// Opens a connection of its own, so it needs no window and sees the resources as they are now.
std::optional<double> x11_resource_dpi() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<double> dpi;
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        if (XrmDatabase database = XrmGetStringDatabase(resources)) {
            char* type = nullptr;
            XrmValue value{};
            // value.addr points into the database, so the number is read before that is destroyed.
            // atof gives 0 for text that is no number, which leaves dpi empty.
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
