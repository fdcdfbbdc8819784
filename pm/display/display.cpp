// The display chosen for the next WinInitialize (the memory display in tests).
#include "pm/display/display.h"

namespace pm::display {

namespace {

std::unique_ptr<Display>& chosen_display() {
    static std::unique_ptr<Display> display;
    return display;
}

}  // namespace

void choose_display(std::unique_ptr<Display> display) {
    chosen_display() = std::move(display);
}

std::unique_ptr<Display> take_chosen_display() {
    return std::move(chosen_display());
}

}  // namespace pm::display
