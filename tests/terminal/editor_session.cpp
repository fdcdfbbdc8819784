// Starting the editor for terminal tests.
#include "tests/terminal/editor_session.h"

#include <gtest/gtest.h>

namespace terminal_tests {

EditorSession::EditorSession(std::vector<std::string> args, test_support::TerminalOptions options,
                             std::string program) {
    options.working_directory = directory_.path().string();
    // The status strip follows at once instead of on its 200 ms tick, which no test here measures.
    options.environment.push_back("MORVEX_TEST_STATUS_TICK=10");
    terminal_ = test_support::TerminalSession::start(std::move(args), options, std::move(program));
    EXPECT_TRUE(terminal_->wait_for([&] { return menu_bar_row(*terminal_) >= 0; })) << "no menu bar:\n"
                                                                                    << terminal_->dump();
}

int menu_bar_row(const test_support::TerminalSession& terminal) {
    for (int row = 0; row < terminal.rows(); ++row) {
        const std::string text = terminal.screen_text(row);
        const auto datei = text.find("Datei");
        // "Datei" also occurs in dialogs and messages, so a row counts only if the other two words
        // follow it.
        if (datei != std::string::npos && text.find("Editieren", datei) != std::string::npos &&
            text.find("Hilfe", datei) != std::string::npos)
            return row;
    }
    return -1;
}

}  // namespace terminal_tests
