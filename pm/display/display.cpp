// The display chosen for the next WinInitialize (the memory display in tests), and the program's
// default display.
#include "pm/display/display.h"

namespace pm::display {

namespace {

std::unique_ptr<Display>& chosen_display() {
    static std::unique_ptr<Display> display;
    return display;
}

OpenDisplay& default_display() {
    static OpenDisplay open = nullptr;
    return open;
}

}  // namespace

void choose_display(std::unique_ptr<Display> display) {
    chosen_display() = std::move(display);
}

std::unique_ptr<Display> take_chosen_display() {
    return std::move(chosen_display());
}

void set_default_display(OpenDisplay open) {
    default_display() = open;
}

std::unique_ptr<Display> open_default_display() {
    return default_display() ? default_display()() : nullptr;
}

}  // namespace pm::display
