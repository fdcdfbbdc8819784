// Reading the desktop session from the environment.
#include "pm/display/desktop_session.h"

#include <cstdlib>

namespace pm::display {
namespace {

bool variable_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

DesktopSession named_desktop_session() {
    return {variable_set("WAYLAND_DISPLAY"), variable_set("DISPLAY")};
}

}  // namespace pm::display
