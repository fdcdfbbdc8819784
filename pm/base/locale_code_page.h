// The code page of the locale's text, for documents that take it.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace pm {

// The code page a codeset name stands for, in any spelling ("ISO-8859-15", "iso885915"):
// ISO-8859-1 and ISO-8859-15 are their own, anything else is UTF-8.
ULONG code_page_of_codeset(std::string_view codeset);

// The code page of the locale the environment names for LC_CTYPE: from the codeset its name
// states, else (C and POSIX aside, which are UTF-8) from the installed locale. The program's own
// locale stays as it is.
ULONG locale_code_page();

}  // namespace pm
