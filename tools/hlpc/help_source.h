// Reads the help source: panels with a heading, index terms, paragraphs, list items, lines, links.
#pragma once

#include <filesystem>
#include <vector>

#include "pm/formats/help_library.h"
#include "tools/common/diagnostics.h"

namespace hlpc {

struct LinkUse {
    std::uint16_t target = 0;
    tools::Location where;
};

struct SourcePanel {
    pm::help::Panel panel;
    tools::Location where;
    std::vector<LinkUse> links;
};

// The source, UTF-8, stored in code page 850:
//   # ...                      a comment
//   panel <number> <title>     starts a panel
//   index <term>               an entry of the help index for the panel
//   <text>                     a paragraph; its lines run together until a blank line
//   - <text>                   a list item; following lines continue it
//   | <text>                   a line kept as written
// Text may hold links: [[<number>|<text>]], or [[<number>]] showing the target's title.
std::vector<SourcePanel> read_help_source(const std::filesystem::path& path);

// Fills in the text of links written without one, with their target's title; fails on a
// duplicate panel or a link to a panel that does not exist.
void resolve_links(std::vector<SourcePanel>& panels);

}  // namespace hlpc
