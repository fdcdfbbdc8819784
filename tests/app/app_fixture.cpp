// The running editor's text, the status strip's text, opening and quitting for the scenario tests.
#include "tests/app/app_fixture.h"

#include <cstdio>

#include "app/editor_state.h"

namespace app_test {

// Sits between the scenario tests and the running program: the text is fetched from the edit
// control by messages, the strip's row is composed for comparison, and the last two functions put
// keys and expected windows on the user's script.
std::string editor_text() {
    const ULONG length = ULONGFROMMR(
        WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1))));
    std::string text(length, '\0');
    IPT start = 0;
    ULONG count = length;
    // The export writes into the buffer announced here, so this message has to come first.
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(text.data()), MPFROMLONG(length));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&start), MPFROMP(&count));
    return text;
}

std::string status_text(int line, int column, bool modified) {
    char text[40];
    std::snprintf(text, sizeof text, "  Zeile: %-5d   Spalte: %-5d", line, column);
    // The star takes the first of the two leading blanks, so the columns do not shift.
    if (modified) text[0] = '*';
    return text;
}

void quit_without_saving(test_support::ScriptedUser& user) {
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
}

void open_file(test_support::ScriptedUser& user, const std::string& name) {
    user.ctrl('o');
    user.expectDialog("Öffnen");
    user.type(name);
    user.press(VK_NEWLINE);
}

}  // namespace app_test
