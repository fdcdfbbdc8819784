// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call. Every host name has a program form that shows it and gives back its bytes.
#pragma once

#include <string>
#include <string_view>

#include "pm/formats/locale_charset.h"
#include "pm/formats/stand_in.h"

namespace pm {

// The host's bytes of a program name, in the locale's character set: UTF-8 (also for the C
// locale and sets of no other kind), or ISO-8859-1 or -15 in such a locale. The stand-ins (see
// stand_in.h, with the backslash coded) are taken back, hex digits in either case; everything
// else is code page 850, so a typed name converts as ever. A character an 8-bit set lacks is
// written in UTF-8.
std::string host_name_of(std::string_view name);
std::string host_name_of(std::string_view name, Charset charset);

// The program form of host bytes: code page 850 where the host's set has it, stand-ins for the
// rest (a byte the set has no character for stands as itself), so that host_name_of gives the
// same bytes back.
std::string program_name_of(std::string_view host_name);
std::string program_name_of(std::string_view host_name, Charset charset);

}  // namespace pm
