// Follows the control strings in a program's terminal output: DEC private modes and OSC strings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Fed with the raw output in pieces as they are read; sequences may be split between pieces.
class TerminalStream {
public:
    void feed(std::string_view bytes);
    // The last state a DEC private mode (CSI ? n h / l) was set to; nothing if never touched.
    std::optional<bool> mode(int number) const;
    // The payloads of every OSC n string so far (without "n;"), oldest first.
    const std::vector<std::string>& osc(int number) const;

private:
    void finish_csi();
    void finish_osc();

    enum class State { Ground, Escape, Csi, Osc, OscEscape };
    State state_ = State::Ground;
    std::string sequence_;
    std::map<int, bool> modes_;
    std::map<int, std::vector<std::string>> oscs_;
};

}  // namespace test_support
