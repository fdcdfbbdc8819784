// The panels the help manager makes itself: the help for help and the help index.
#pragma once

#include "pm/formats/help_library.h"

namespace pm::help {

Panel help_for_help_panel();
// Every panel of the library under its title and its index terms, alphabetically, as links.
Panel index_panel(const HelpLibrary& library);

}  // namespace pm::help
