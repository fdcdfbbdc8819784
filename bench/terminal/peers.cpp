// Finding the peers on PATH.
#include "bench/terminal/peers.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace bench {

// Looks a program up in the folders of PATH, in order, and builds the argument list to start it
// with, its path first.
std::optional<std::string> program_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in PATH means the current folder: "/usr/bin::/bin" tries ./name second.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> peer_command(const Peer& peer, const std::string& document) {
    const auto path = program_on_path(peer.name);
    if (!path) return std::nullopt;
    std::vector<std::string> argv{*path};
    argv.insert(argv.end(), peer.options.begin(), peer.options.end());
    // An empty document adds no argument, rather than an empty one.
    if (!document.empty()) argv.push_back(document);
    return argv;
}

}  // namespace bench
