// The standard frame window: its parts on the screen, the title, minimising, maximising and
// restoring, closing, moving and sizing by mouse and keyboard, and the screen changing size.
#include "pm/frame/frame_window.h"

#include <gtest/gtest.h>

#include "pm/core/theme.h"
#include "pm/core/window.h"
#include "pm/formats/cp850.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/user_input.h"

namespace frame_test {
namespace {

using V = std::vector<int>;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FrameWindow : public FrameTest {};

TEST_F(FrameWindow, StandardWindowStartsMaximisedWithTitleRowMenuBarAndClient) {
    create();
    EXPECT_EQ(pm::frame_state(frame_), pm::FrameState::Maximized);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    // A maximised frame has no border, so the client loses only the title row and the menu row: it
    // starts at row 2 and keeps 25 - 2 = 23 rows.
    EXPECT_EQ(cells_of(client_), (V{0, 2, 80, 23}));
    for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX, FID_MENU})
        EXPECT_NE(WinWindowFromID(frame_, id), 0u);
    EXPECT_EQ(WinWindowFromID(frame_, FID_CLIENT), client_);
    EXPECT_EQ(WinQueryWindow(client_, QW_PARENT), frame_);
    EXPECT_EQ(WinQueryWindowUShort(frame_, QWS_ID), 10);
    EXPECT_EQ(row(0).substr(0, 3), "[\xCD]");
    // The title is centred between the system menu box (columns 0 to 2) and the buttons (from
    // column 74). That leaves 71 columns, so five characters start at 3 + (71 - 5) / 2 = 36.
    EXPECT_EQ(row(0).substr(36, 5), "Titel");
    EXPECT_EQ(row(0).substr(74), "[_][\xFE]");  // the restore button
    EXPECT_EQ(row(1).substr(0, 26), "  Datei  Editieren  Hilfe ");
    EXPECT_EQ(cell(0, 0).attr, pm::theme::kTitleActive);
    EXPECT_EQ(cell(2, 1).attr, pm::theme::kMenuMnemonic);  // the D of "~Datei"
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
    // The client was created inside the call and got its size.
    const auto created = client_messages({WM_CREATE, WM_SIZE});
    // Exactly these two messages in this order: a second WM_SIZE during creation would fail here
    // too.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].msg, ULONG(WM_CREATE));
    // Window sizes are in pels and a cell is 8 by 16 of them, so 80 columns by 23 rows are 640 by
    // 368.
    EXPECT_EQ(created[1].mp2, ULONGFROMMP(MPFROM2SHORT(640, 368)));
}

TEST_F(FrameWindow, TitleBarAndTerminalTitleFollowTheFrameText) {
    create();
    EXPECT_EQ(terminal_->title(), "Titel");
    WinSetWindowText(frame_, "MORVEX -- C:\\home\\brief.txt");
    drain();
    EXPECT_EQ(terminal_->title(), "MORVEX -- C:\\home\\brief.txt");
    EXPECT_NE(row(0).find("MORVEX -- C:\\home\\brief.txt"), std::string::npos);
}

TEST_F(FrameWindow, TitleWithCharactersCodePage850LacksIsCentredByItsCharacters) {
    create();
    // The literal is split after \xCF because a hex escape takes in every hex digit that follows
    // it, and 2, 0, A and C are all hex digits.
    WinSetWindowText(frame_,
                     "\xCF"
                     "20ACuro");  // "€uro": one stand-in, four characters
    drain();
    EXPECT_EQ(cell(36, 0).ch, U'\u20AC');
    EXPECT_EQ(cell(39, 0).ch, U'o');
    WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    drain();
    // The icon is 12 columns wide, so four characters start at (12 - 4) / 2 = 4 here as well.
    EXPECT_EQ(cell(4, 24).ch, U'\u20AC') << "the title under the icon";
}

TEST_F(FrameWindow, MinimiseAndRestoreTellTheClientWithTheirFlags) {
    create();
    // Leaves the maximised state but keeps the full size, so that the restore further down has a
    // normal frame to go back to and must not report a maximise.
    place(0, 0, 80, 25);
    // Creating and placing the frame send the client messages as well; they are dropped so that
    // the counts below cover the minimise alone.
    forget();
    WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    drain();
    auto minmax = client_messages({WM_MINMAXFRAME});
    ASSERT_EQ(minmax.size(), 1u);
    EXPECT_TRUE(minmax[0].swp_flags & SWP_MINIMIZE);
    // The icon takes 12 by 5 cells in the bottom-left corner, rows 20 to 24 of the 25.
    EXPECT_EQ(cells_of(frame_), (V{0, 20, 12, 5}));
    EXPECT_FALSE(WinIsWindowVisible(client_));
    SWP swp;
    WinQueryWindowPos(frame_, &swp);
    EXPECT_TRUE(swp.fl & SWP_MINIMIZE);
    EXPECT_NE(row(24).find("Titel"), std::string::npos);  // the title under the icon
    // The client is hidden now, so the frame itself holds the focus. The Enter below depends on
    // this to reach the icon.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), frame_);

    forget();
    press(VK_NEWLINE);  // Enter on the icon restores
    minmax = client_messages({WM_MINMAXFRAME});
    ASSERT_EQ(minmax.size(), 1u);
    EXPECT_FALSE(minmax[0].swp_flags & SWP_MINIMIZE);
    EXPECT_TRUE(minmax[0].swp_flags & SWP_RESTORE);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    EXPECT_TRUE(WinIsWindowVisible(client_));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

TEST_F(FrameWindow, ButtonsMinimiseMaximiseAndRestore) {
    create();
    place(10, 5, 40, 12);
    forget();
    // The two buttons take the last six columns of the title row. This frame covers columns 10 to
    // 49, so they stand at 44 to 49 and column 48 is the middle of the second one.
    click(48, 5);  // "[█]"
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    EXPECT_EQ(row(0).substr(74), "[_][\xFE]");  // now the restore button
    ASSERT_EQ(client_messages({WM_MINMAXFRAME}).size(), 1u);
    EXPECT_TRUE(client_messages({WM_MINMAXFRAME})[0].swp_flags & SWP_MAXIMIZE);
    click(78, 0);  // restore
    EXPECT_EQ(cells_of(frame_), (V{10, 5, 40, 12}));
    click(44, 5);  // "[_]"
    EXPECT_EQ(cells_of(frame_), (V{0, 20, 12, 5}));
    click(5, 22);  // a click on the icon restores
    EXPECT_EQ(cells_of(frame_), (V{10, 5, 40, 12}));
    // One message for each change of state: maximise, restore, minimise, restore.
    EXPECT_EQ(client_messages({WM_MINMAXFRAME}).size(), 4u);
}

TEST_F(FrameWindow, RestoringTheIconOfAMaximisedFrameMaximisesAgain) {
    create();
    place(10, 5, 40, 12);
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    // Minimising from the maximised state has to keep two things: that the frame was maximised,
    // for the first restore, and its normal place, for the second.
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_MINIMIZE);
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    EXPECT_TRUE(client_messages({WM_MINMAXFRAME}).back().swp_flags & SWP_MAXIMIZE);
    // This restore starts from the maximised state, so it leads to the normal place set before the
    // maximise.
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_EQ(cells_of(frame_), (V{10, 5, 40, 12}));
}

TEST_F(FrameWindow, TheSameStateAgainTellsNothing) {
    create();
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_MAXIMIZE);  // already maximised
    EXPECT_TRUE(client_messages({WM_MINMAXFRAME}).empty());
    place(10, 5, 40, 12);
    forget();
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);  // already normal
    EXPECT_TRUE(client_messages({WM_MINMAXFRAME}).empty());
}

TEST_F(FrameWindow, CloseCommandsReachTheClientAsWmClose) {
    create();
    // The client claims WM_CLOSE itself, because the same frame has to survive each of the four
    // ways tried in turn.
    on_client([](ULONG msg, MPARAM, MPARAM) { return msg == WM_CLOSE; });
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"system command",
         [this] {
             WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
             drain();
         }},
        {"Alt+F4", [this] { press(VK_F4, KC_ALT); }},
        {"system menu by keyboard", [this] { press(VK_SPACE, KC_ALT), type('s'); }},
        {"system menu by mouse", [this] { click(1, 0), click(3, 8); }},
    };
    for (const auto& way : ways) {
        forget();
        way.act();
        EXPECT_EQ(client_messages({WM_CLOSE}).size(), 1u) << way.how;
        // The focus must be back at the client after each way, also after those that went through
        // the menu; the next way starts from there.
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_) << way.how;
    }
}

TEST_F(FrameWindow, SystemMenuShowsItsItemsAsTheStateAllows) {
    create();
    press(VK_SPACE, KC_ALT);
    EXPECT_NE(cell(2, 2).attr, pm::theme::kMenuDisabled);  // a maximised frame can be restored
    // Item n is drawn in row 2 + n. Moving, sizing and maximising make no sense for a frame that
    // is already maximised.
    for (int item : {1, 2, 4}) EXPECT_EQ(cell(2, 2 + item).attr, pm::theme::kMenuDisabled) << item;
    EXPECT_NE(cell(2, 5).attr, pm::theme::kMenuDisabled);  // a maximised frame can be minimised
    press(VK_ESC), press(VK_ESC);
    place(0, 0, 80, 25);
    press(VK_SPACE, KC_ALT);
    const char* texts[] = {"Wiederherstellen", "Verschieben",
                           ("Gr\x94\xE1"
                            "e \x84ndern"),
                           "Minimieren", "Maximieren"};
    // The texts are code page 850 bytes, one for each cell, so the length of a string is also its
    // width on the screen.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row(2 + i).substr(2, std::string(texts[i]).size()), texts[i]);
    // The closing item is in row 8, not 7: one row separates it from the five items above.
    EXPECT_EQ(row(8).substr(2, 9),
              "Schlie\xE1"
              "en");
    EXPECT_EQ(cell(2, 2).attr, pm::theme::kMenuDisabled);  // a normal frame cannot be restored
    press(VK_DOWN);
    // Row 4 is item 2. One press of Down gets there only because the selection began at item 1,
    // the first that is enabled.
    EXPECT_EQ(cell(2, 4).attr, pm::theme::kMenuSelectedMnemonic);  // from "Verschieben" to "Größe ändern"
    press(VK_ESC);
    press(VK_ESC);
    EXPECT_EQ(row(2).substr(1, 6), std::string(6, ' '));  // the menu is gone
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

TEST_F(FrameWindow, DraggingTheTitleMovesAndTheBorderSizes) {
    create();
    place(10, 5, 40, 12);
    // A normal frame has a border: the client loses a column on each side and, besides the title
    // and menu rows, the bottom row. So 40 by 12 leaves 38 by 9.
    EXPECT_EQ(cells_of(client_), (V{11, 7, 38, 9}));
    EXPECT_EQ(cell(49, 16).ch, pm::cp850_to_unicode(0xBC));  // the size grip
    forget();
    drag(20, 5, 25, 7);
    EXPECT_EQ(cells_of(frame_), (V{15, 7, 40, 12}));
    // Moving leaves the client's size alone, so it must not be told of a new one.
    EXPECT_TRUE(client_messages({WM_SIZE}).empty());
    // The frame now ends at column 15 + 40 - 1 = 54 and row 7 + 12 - 1 = 18. Pulling that corner
    // by 4 and 2 cells gives 44 by 14.
    drag(54, 18, 58, 20);  // the grip at the bottom-right corner
    EXPECT_EQ(cells_of(frame_), (V{15, 7, 44, 14}));
    const auto sizes = client_messages({WM_SIZE});
    ASSERT_FALSE(sizes.empty());
    // A drag may report several sizes on its way, so only the last is compared: 44 - 2 columns and
    // 14 - 3 rows, in pels.
    EXPECT_EQ(sizes.back().mp2, ULONGFROMMP(MPFROM2SHORT(42 * 8, 11 * 16)));
    // Sizing at the left edge keeps the right one in place: the frame starts two columns earlier
    // and is two columns wider.
    drag(15, 12, 13, 12);  // the left edge
    EXPECT_EQ(cells_of(frame_), (V{13, 7, 46, 14}));
    drag(30, 20, 30, 17);  // the bottom edge, not below the smallest size
    EXPECT_EQ(cells_of(frame_), (V{13, 7, 46, 11}));
}

TEST_F(FrameWindow, RestoredStandardWindowKeepsTheScreenWithItsBorderOnIt) {
    create();
    drag(30, 0, 30, 3);  // a maximised frame does not move
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPVOID);
    drain();
    EXPECT_EQ(pm::frame_state(frame_), pm::FrameState::Normal);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    // The frame keeps its 80 by 25 cells, so the border is taken from the client, which shrinks
    // from 80 by 23 to 78 by 22.
    EXPECT_EQ(cells_of(client_), (V{1, 2, 78, 22}));
    EXPECT_EQ(cell(79, 24).ch, pm::cp850_to_unicode(0xBC));  // the size grip, on the screen
    drag(79, 24, 75, 22);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 76, 23}));
}

TEST_F(FrameWindow, KeyboardMovesAndSizesAndEscGoesBack) {
    create();
    place(10, 5, 40, 12);
    WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(SC_MOVE), MPVOID);
    drain();
    press(VK_RIGHT), press(VK_RIGHT), press(VK_DOWN), press(VK_NEWLINE);
    EXPECT_EQ(cells_of(frame_), (V{12, 6, 40, 12}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
    press(VK_F8, KC_ALT);  // size
    press(VK_LEFT), press(VK_UP);
    EXPECT_EQ(cells_of(frame_), (V{12, 6, 39, 11}));
    press(VK_ESC);
    // Esc undoes only the sizing it ends. The move finished with Enter before stays, so the frame
    // is at 12, 6 and not at 10, 5.
    EXPECT_EQ(cells_of(frame_), (V{12, 6, 40, 12}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

TEST_F(FrameWindow, AcceleratorsWaitWhileTheFrameIsMovedByKeyboard) {
    create();
    place(10, 5, 40, 12);
    press(VK_F7, KC_ALT);  // move
    forget();
    // Ctrl+F and Delete must be swallowed without ending the move: the Right after them still
    // shifts the frame from column 10 to 11, and Enter then finishes it.
    type('f', KC_CTRL), press(VK_DELETE), press(VK_RIGHT), press(VK_NEWLINE);
    EXPECT_EQ(cells_of(frame_), (V{11, 5, 40, 12}));
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(client_messages({WM_CHAR}).empty());
    press(VK_DELETE);  // moving is over: the accelerator works again
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(FrameWindow, KeyboardSizingEndsWhenAnotherWindowTakesTheFocus) {
    create();
    place(10, 5, 40, 12);
    press(VK_F8, KC_ALT);
    press(VK_LEFT);
    // A window without an owner, so it has no tie to the frame when it takes the focus.
    HWND other = WinCreateWindow(HWND_DESKTOP, kClientClass, "", WS_VISIBLE, 0, 0, 160, 64, 0, HWND_TOP, 1,
                                 nullptr, nullptr);
    WinSetFocus(HWND_DESKTOP, other);
    drain();
    WinSetFocus(HWND_DESKTOP, client_);
    forget();
    press(VK_LEFT);  // an ordinary key again
    // Losing the focus ends the sizing but does not undo it as Esc would: the column taken by the
    // first Left stays off, and the second Left changes nothing.
    EXPECT_EQ(cells_of(frame_), (V{10, 5, 39, 12}));
    EXPECT_EQ(client_messages({WM_CHAR}).size(), 1u);
}

TEST_F(FrameWindow, ScreenSizeChangesRefitTheFrame) {
    create();
    forget();
    input({test_support::resize_event(100, 30)});
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 100, 30}));
    ASSERT_FALSE(client_messages({WM_SIZE}).empty());
    // The client gets the new screen less the title and menu rows: 100 * 8 = 800 by (30 - 2) * 16
    // = 448.
    EXPECT_EQ(client_messages({WM_SIZE}).back().mp2, ULONGFROMMP(MPFROM2SHORT(800, 448)));
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    input({test_support::resize_event(90, 28)});
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 90, 28}));  // restored, it still takes the whole screen
    // Positions count up from the bottom edge, so y = 0 puts the frame on the last rows. From here
    // on it no longer fills the screen.
    WinSetWindowPos(frame_, 0, 50 * 8, 0, 40 * 8, 10 * 16, SWP_MOVE | SWP_SIZE);  // bottom right
    input({test_support::resize_event(80, 25)});
    // The frame ended at column 90, so it moves left by ten to fit into 80. It stays on the bottom
    // edge, which makes its top row 25 - 10 = 15.
    EXPECT_EQ(cells_of(frame_), (V{40, 15, 40, 10}));
}

// A smaller screen cuts and moves a frame only while it lasts: the frame gets its own size and
// place back (and does not start to follow the screen because it was cut to the screen's size).
TEST_F(FrameWindow, AFrameCutByASmallScreenGetsItsSizeAndPlaceBackWhenTheScreenGrows) {
    create();
    WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_RESTORE);
    // The bottom edge lies five rows above the screen's, so the top row is 25 - 5 - 12 = 8, the
    // row expected again at the end.
    WinSetWindowPos(frame_, 0, 10 * 8, 5 * 16, 50 * 8, 12 * 16, SWP_MOVE | SWP_SIZE);
    input({test_support::resize_event(40, 10)});
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 40, 10}));
    input({test_support::resize_event(80, 25)});
    EXPECT_EQ(cells_of(frame_), (V{10, 8, 50, 12}));
}

TEST_F(FrameWindow, CommandsAndMenuNotificationsArePassedToTheClient) {
    create();
    forget();
    WinSendMsg(frame_, WM_COMMAND, MPFROMSHORT(101), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    WinSendMsg(frame_, WM_INITMENU, MPFROMSHORT(200), MPVOID);
    const auto got = client_messages({WM_COMMAND, WM_INITMENU});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].mp1, 101u);
    EXPECT_EQ(got[1].mp1, 200u);
}

TEST_F(FrameWindow, HelpCommandsGoToTheHelpManager) {
    create();
    // Static, so that the hook below can reach it without a capture. It outlives the test, hence
    // the clear when the test is run again in the same process.
    static std::vector<ULONG> asked;
    asked.clear();
    // The hooks are shared by the whole process, so the previous one is put back at the end;
    // otherwise later tests would still call this one.
    const auto saved = pm::hooks().frame_help;
    pm::hooks().frame_help = [](HWND, ULONG command) {
        asked.push_back(command);
        return true;
    };
    for (USHORT sc : {SC_HELPEXTENDED, SC_HELPKEYS, SC_HELPINDEX})
        WinPostMsg(frame_, WM_SYSCOMMAND, MPFROMSHORT(sc), MPVOID);
    drain();
    press(VK_F1);
    pm::hooks().frame_help = saved;
    // F1 arrives as command 0, unlike the three system commands, which arrive under their own
    // numbers and in the order they were posted.
    EXPECT_EQ(asked, (std::vector<ULONG>{SC_HELPEXTENDED, SC_HELPKEYS, SC_HELPINDEX, 0}));
}

TEST_F(FrameWindow, TitleRowShowsActiveWhileItsMenuIsOpenAndInactiveBehindAnotherWindow) {
    create();
    type('d', KC_ALT);
    EXPECT_EQ(cell(10, 0).attr, pm::theme::kTitleActive);
    press(VK_ESC), press(VK_ESC);
    // Owned by the client, which the last check needs. It covers 20 by 4 cells at the bottom left,
    // so the title row stays in view.
    HWND other = WinCreateWindow(HWND_DESKTOP, kClientClass, "", WS_VISIBLE, 0, 0, 160, 64, client_, HWND_TOP,
                                 1, nullptr, nullptr);
    WinSetFocus(HWND_DESKTOP, other);
    drain();
    EXPECT_EQ(cell(10, 0).attr, pm::theme::kTitleInactive);
    EXPECT_EQ(terminal_->title(), "Titel");  // an owned window does not take the terminal's title
}

}  // namespace
}  // namespace frame_test
