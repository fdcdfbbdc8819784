// System values, the mouse pointer and the clipboard.
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "tests/core/core_fixture.h"

using namespace core_test;
using pm::display::PointerShape;

namespace {

// Checks what a program can ask of its surroundings: system values, the shape and visibility of
// the pointer, and the clipboard text. Where the display is involved, the tests set up the
// in-memory terminal, for example without a mouse or with a desktop clipboard, and compare the
// answers with its state. The system values form a table that runs through one parameterised test.
class Services : public CoreTest {};

struct ValueCase {
    LONG id;
    LONG value;
    friend void PrintTo(const ValueCase& c, std::ostream* os) {
        *os << "value " << c.id << " is " << c.value;
    }
};

class SystemValues : public CoreTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SystemValues, AnswerInPixelsOfTheCellGrid) {
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, GetParam().id), GetParam().value);
}

// A cell is 8 by 16 pixels: the screen is 80 * 8 = 640 wide and 25 * 16 = 400 high, menu and title
// bar take one row, and a size border is one cell in either direction.
INSTANTIATE_TEST_SUITE_P(Values, SystemValues,
                         ::testing::Values(ValueCase{SV_CYMENU, 16}, ValueCase{SV_CYTITLEBAR, 16},
                                           ValueCase{SV_CXSCREEN, 640}, ValueCase{SV_CYSCREEN, 400},
                                           ValueCase{SV_CXSIZEBORDER, 8}, ValueCase{SV_CYSIZEBORDER, 16},
                                           ValueCase{SV_CXICON, 32}, ValueCase{SV_CYICON, 32},
                                           ValueCase{SV_MOUSEPRESENT, TRUE}));

TEST_F(Services, MouseAbsenceIsReported) {
    terminal_->set_mouse_present(false);
    // The answer follows the terminal at the moment of the query; no restart is needed after the
    // change.
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_MOUSEPRESENT), FALSE);
}

TEST_F(Services, BusyPointerIsRecordedAndShown) {
    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    ASSERT_NE(wait, arrow);
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), arrow);
    WinSetPointer(HWND_DESKTOP, wait);
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
    EXPECT_EQ(terminal_->pointer().shape, PointerShape::Wait);
    WinSetPointer(HWND_DESKTOP, arrow);
    // Only calls to WinSetPointer show up here. The arrow that was in place at the start has no
    // record.
    EXPECT_EQ(pm::testing::pointer_history(), (std::vector<pm::testing::PointerRecord>{
                                                  {PointerShape::Wait, true}, {PointerShape::Arrow, true}}));
    EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 12345));
}

TEST_F(Services, WithoutAMouseThePointerShowsOnlyWhileShownMoreThanHidden) {
    terminal_->set_mouse_present(false);
    // Starts the system anew so that it comes up with the mouse already missing.
    restart();
    WinShowPointer(HWND_DESKTOP, TRUE);
    EXPECT_TRUE(terminal_->pointer().shown);
    // One hide balances the one show, and with equal counts the pointer is hidden.
    WinShowPointer(HWND_DESKTOP, FALSE);
    EXPECT_FALSE(terminal_->pointer().shown);
}

TEST_F(Services, ClipboardTextIsTheProgramsOwnWithoutADesktopClipboard) {
    // The null pointer is allowed when only the presence of the format is of interest.
    EXPECT_FALSE(WinQueryClipbrdFmtInfo(hab_, CF_TEXT, nullptr));
    pm::set_clipboard_text("Grüße");
    EXPECT_EQ(pm::clipboard_text(), std::optional<std::string>("Grüße"));
    ULONG info = 0;
    EXPECT_TRUE(WinQueryClipbrdFmtInfo(hab_, CF_TEXT, &info));
    EXPECT_NE(WinQueryClipbrdData(hab_, CF_TEXT), 0u);
    ASSERT_TRUE(WinOpenClipbrd(hab_));
    EXPECT_TRUE(WinEmptyClipbrd(hab_));
    WinCloseClipbrd(hab_);
    EXPECT_FALSE(WinQueryClipbrdFmtInfo(hab_, CF_TEXT, nullptr));
}

TEST_F(Services, DesktopClipboardIsPreferredWhenItAnswers) {
    terminal_->set_desktop_clipboard(std::string());
    pm::set_clipboard_text("mine");
    EXPECT_EQ(terminal_->desktop_clipboard(), std::optional<std::string>("mine"));
    // Changes the desktop's text behind the program's back: reading must now return this and not
    // the program's own "mine".
    terminal_->set_desktop_clipboard(std::string("copied elsewhere"));
    EXPECT_EQ(pm::clipboard_text(), std::optional<std::string>("copied elsewhere"));
}

TEST_F(Services, ClipboardMustBeOpenToBeEmptied) {
    pm::set_clipboard_text("x");
    EXPECT_FALSE(WinEmptyClipbrd(hab_));
    EXPECT_TRUE(WinOpenClipbrd(hab_));
    // The clipboard is already open, so a second open is refused, even to the same program.
    EXPECT_FALSE(WinOpenClipbrd(hab_));
    EXPECT_TRUE(WinCloseClipbrd(hab_));
}

}  // namespace
