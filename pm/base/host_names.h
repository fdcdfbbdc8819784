// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call. Every host name has a program form that shows it and gives back its bytes.
#pragma once

#include <string>
#include <string_view>

#include "pm/formats/stand_in.h"

namespace pm {

// The host's bytes of a program name. The stand-ins (see stand_in.h, with the backslash coded)
// are taken back, hex digits in either case; everything else is code page 850 and becomes
// UTF-8, so a typed name converts as ever.
std::string host_name_of(std::string_view name);

// The program form of host bytes: code page 850 where the host's UTF-8 has it, stand-ins for
// the rest, so that host_name_of gives the same bytes back.
std::string program_name_of(std::string_view host_name);

}  // namespace pm
