// The built editor started in a pseudo-terminal inside a fresh working directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_files.h"
#include "tests/support/terminal_session.h"

namespace terminal_tests {

// Starts the editor (by default the built one) with the arguments and waits until its menu bar
// is drawn.
class EditorSession {
public:
    explicit EditorSession(std::vector<std::string> args = {}, test_support::TerminalOptions options = {},
                           std::string program = MORVEX_BINARY);
    test_support::TerminalSession& terminal() const { return *terminal_; }
    test_support::TerminalSession* operator->() const { return terminal_.get(); }
    const test_support::TempDir& directory() const { return directory_; }

private:
    test_support::TempDir directory_;
    std::unique_ptr<test_support::TerminalSession> terminal_;
};

// The row of the menu bar (the row showing "Datei", "Editieren" and "Hilfe"), or -1.
int menu_bar_row(const test_support::TerminalSession& terminal);

}  // namespace terminal_tests
