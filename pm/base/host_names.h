// Names between the program and the host: code page 850 inside, the host's own bytes in every
// host call. Every host name has a program form that shows it and gives back its bytes.
#pragma once

#include <string>
#include <string_view>

namespace pm {

// The stand-in for what code page 850 cannot show: "¤" (0xCF) and four hex digits, a UTF-16
// unit. A character code page 850 lacks stands as its units ("€" is "¤20AC", an emoji takes
// two); a byte that is not UTF-8 stands as 0xDC00 plus the byte ("¤DCFF"); "¤" itself and the
// backslash, which the program reads as a separator, stand as "¤00A4" and "¤005C".
inline constexpr char kStandIn = '\xCF';

// The host's bytes of a program name. The stand-ins above are taken back (hex digits in either
// case); everything else is code page 850 and becomes UTF-8, so a typed name converts as ever.
std::string host_name_of(std::string_view name);

// The program form of host bytes: code page 850 where the host's UTF-8 has it, stand-ins for
// the rest, so that host_name_of gives the same bytes back.
std::string program_name_of(std::string_view host_name);

}  // namespace pm
