// The predefined window classes: the registrations the program hands the window system before
// WinInitialize, which runs them in that order.
#pragma once

#include <span>

namespace pm {

// Registers the predefined window classes of one part of the window system.
using ClassRegistration = void (*)();

void set_builtin_classes(std::span<const ClassRegistration> registrations);

}  // namespace pm
