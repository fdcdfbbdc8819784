// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call, with stand-ins for what code page 850 cannot show.
#include "pm/base/host_names.h"

namespace pm {

std::string host_name_of(std::string_view name) {
    return utf8_of_program_text(name, StandInUse::Names);
}

std::string program_name_of(std::string_view host_name) {
    return program_text_of_utf8(host_name, StandInUse::Names);
}

}  // namespace pm
