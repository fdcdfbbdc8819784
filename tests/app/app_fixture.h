// Shared pieces of the editor's scenario tests: the edit control's text read while the program
// runs, the status strip's text, opening a file and ending the program without saving.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/scripted_user.h"
#include "tests/support/temp_files.h"

namespace app_test {

// The editor's text in its transfer form (CR LF line ends); only while the program runs.
std::string editor_text();

// The status strip's row on an 80 x 25 screen, and its text for a line and column (1-based).
inline constexpr int kStatusRow = 2;
std::string status_text(int line, int column, bool modified);

// F3, and No to the question whether to save first.
void quit_without_saving(test_support::ScriptedUser& user);

// Open, the name typed into the file dialog, and Enter.
void open_file(test_support::ScriptedUser& user, const std::string& name);

}  // namespace app_test
