// The window system's test base with an owner window and a recording dialog procedure, for the
// tests of dialogs, message boxes and the controls in them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "pm/core/window.h"
#include "tests/support/screen.h"
#include "tests/support/user_input.h"
#include "tests/support/window_system_test.h"

namespace dialog_test {

using test_support::Events;
using test_support::Seen;

class DialogTest : public test_support::WindowSystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    test_support::Screen screen() const { return test_support::Screen(*terminal_); }
    // What the owner's client window received.
    std::vector<Seen> seen_by_owner(const std::vector<ULONG>& only) const;

    // The dialog procedure of the tests, whose messages are recorded: lets the handler answer
    // one (nothing: WinDefDlgProc answers).
    using DialogHandler = std::function<std::optional<MRESULT>(HWND, ULONG, MPARAM, MPARAM)>;
    void on_dialog(DialogHandler handler) { dialog_handler_ = std::move(handler); }
    static MRESULT dialog_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    std::vector<Seen> seen_by_dialog(const std::vector<ULONG>& only) const;
    // The dialog being run (the topmost top-level window).
    static HWND top_dialog();

    // A dialog built in code, run by dialog_proc: its client area and controls in cells.
    struct ControlDescription {
        PCSZ window_class;
        std::string text;
        ULONG style;
        pm::CellRect cells;
        USHORT id;
    };
    HWND make_dialog(int cols, int rows, const std::vector<ControlDescription>& controls);
    // Runs it modally with the focus first on the control of that id, then destroys it.
    ULONG run_dialog(HWND dialog, USHORT focus_id);

    HWND owner_frame_ = 0;
    HWND owner_ = 0;  // the client window, the owner of the dialogs

private:
    static DialogTest* current_;
    test_support::MessageRecorder owner_log_{"Owner"};
    test_support::MessageRecorder dialog_log_{&dialog_proc};
    DialogHandler dialog_handler_;
};

// Key events as the terminal reports them.
pm::display::KeyEvent key(USHORT vk, USHORT flags = 0);
pm::display::KeyEvent ch(unsigned char c, USHORT flags = 0);
Events text(std::string_view cp850);
// The cell of a control of the top dialog, by id.
test_support::Position cell_of(HWND dialog, ULONG id);

}  // namespace dialog_test
