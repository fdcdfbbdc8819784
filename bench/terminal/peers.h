// The other terminal editors the editor is compared with, where they are installed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Peer {
    std::string name;                  // its name on PATH, as the tables show it
    std::vector<std::string> options;  // given before the document
    std::vector<std::string> shown;    // texts each of its first screens shows
    std::string empty_name;            // the name it shows for a new, unnamed text
};

// The path of a program found on PATH, or nothing.
std::optional<std::string> program_on_path(const std::string& name);

// The peer's command line, with the document when one is given; nothing when it is not installed.
std::optional<std::vector<std::string>> peer_command(const Peer& peer, const std::string& document);

}  // namespace bench
