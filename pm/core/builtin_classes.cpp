// Registers the predefined window classes of the parts the program handed over.
#include "pm/core/builtin_classes.h"

#include <vector>

#include "pm/core/state.h"

namespace pm {

namespace {
std::vector<ClassRegistration>& registrations() {
    static std::vector<ClassRegistration> list;
    return list;
}
}  // namespace

void set_builtin_classes(std::span<const ClassRegistration> parts) {
    registrations().assign(parts.begin(), parts.end());
}

void install_builtin_classes() {
    for (ClassRegistration registration : registrations()) registration();
}

}  // namespace pm
