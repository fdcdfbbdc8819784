// The order of a modal dialog's messages: its controls exist before WM_INITDLG, which comes
// before the dialog is activated, gives its first focus and shows; Esc ends it with DID_CANCEL.
#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/message_recorder.h"

namespace dialog_test {
namespace {

using namespace test_support;

class DialogSequence : public DialogTest {};

TEST_F(DialogSequence, InitDialogComesAfterTheControlsAndBeforeTheFirstFocusAndTheShow) {
    // The about dialog's only button, with the dialog as its parent.
    MessageRecorder recorder("#3");
    recorder.with_parents().only(
        {WM_CREATE, WM_SHOW, WM_INITDLG, WM_ACTIVATE, WM_SETFOCUS, WM_CHAR, WM_COMMAND, WM_DESTROY});
    then({key(VK_ESC)});
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner_, dialog_proc, 0, IDD_ABOUT, nullptr),
              static_cast<ULONG>(DID_CANCEL));
    const MessageSequence kAboutDialog = {
        "about dialog",
        {{WM_CREATE, sent},
         {WM_SHOW, sent, MPFROMSHORT(TRUE)},
         {WM_INITDLG, sent | parent},
         {WM_ACTIVATE, sent | parent, MPFROMSHORT(TRUE), MPFROMHWND(owner_frame_)},
         {WM_SETFOCUS, sent, MPFROMHWND(owner_), MPFROMSHORT(TRUE)},
         {WM_SHOW, sent | parent, MPFROMSHORT(TRUE)},
         {WM_CHAR, posted},                      // Esc, to the focused button,
         {WM_CHAR, sent | parent | defwinproc},  // which leaves it to the dialog
         {WM_COMMAND, posted | parent, MPFROMSHORT(DID_CANCEL)},
         {WM_SHOW, sent | parent, MPFROMSHORT(FALSE)},
         {WM_SETFOCUS, sent, MPVOID, MPFROMSHORT(FALSE)},
         {WM_DESTROY, sent | parent},
         {WM_DESTROY, sent}}};
    expectSequence(recorder, kAboutDialog, Match::Strict);
}

}  // namespace
}  // namespace dialog_test
