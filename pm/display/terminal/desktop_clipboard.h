// The desktop's clipboard through its command-line tools (wl-copy/wl-paste, xclip), run
// without a shell with fixed arguments.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pm::terminal {

class DesktopClipboard {
public:
    static constexpr std::chrono::milliseconds kToolTimeLimit{1000};

    // Looks for the tools of the desktop session the environment names (WAYLAND_DISPLAY,
    // DISPLAY) on the PATH. A tool that has not finished within the time limit is stopped.
    explicit DesktopClipboard(std::chrono::milliseconds time_limit = kToolTimeLimit);
    bool available() const { return !copy_tool_.empty(); }
    // Hands UTF-8 text to the copy tool for the clipboard and the primary selection; false
    // when there is no tool or it failed.
    bool copy(std::string_view utf8) const;
    // The clipboard's text as UTF-8, or nothing when there is no tool or it failed.
    std::optional<std::string> paste() const;

private:
    std::string copy_tool_;  // absolute paths, empty when not found
    std::string paste_tool_;
    bool wayland_ = false;
    std::chrono::milliseconds time_limit_;
};

}  // namespace pm::terminal
