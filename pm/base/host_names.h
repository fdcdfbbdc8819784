// Names between the program and the host: code page 850 inside, UTF-8 in every host call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The host's form of a name; every code page 850 name has one (control bytes stay as they are).
std::string host_name_of(std::string_view name);

// The program's form of a host name, or nothing when the host name is not valid UTF-8 or holds
// a character that code page 850 lacks: such a name cannot be written inside the program.
std::optional<std::string> program_name_of(std::string_view host_name);

}  // namespace pm
