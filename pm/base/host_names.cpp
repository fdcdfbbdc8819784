// Names between the program and the host: code page 850 inside, UTF-8 in every host call.
#include "pm/base/host_names.h"

#include "pm/display/cp850.h"

namespace pm {

std::string host_name_of(std::string_view name) {
    return display::cp850_to_utf8(name);
}

std::optional<std::string> program_name_of(std::string_view host_name) {
    return display::exact_utf8_to_cp850(host_name);
}

}  // namespace pm
