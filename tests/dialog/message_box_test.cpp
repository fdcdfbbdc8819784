// Message boxes on the memory terminal: what the four kinds show, how they are answered by
// keys and mouse, and how their modal loop treats the rest of the program.
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "pm/core/window.h"
#include "tests/support/dialog_fixture.h"

namespace dialog_test {
namespace {

using pm::display::Color;

constexpr ULONG kError = 0x4040, kWarning = 0x4020, kInformation = 0x4030, kQuestion = 0x4015;
constexpr const char* kText = "Datei vor dem Verlassen sichern?";
constexpr const char* kTitle = "Editor beenden";

class MessageBoxTest : public DialogTest {
protected:
    // Returns only when the box has been answered, because the call runs its own message loop. The
    // input therefore has to be queued with then() beforehand; each queued step runs at one wait
    // for input, while the box is up.
    ULONG ask(ULONG style = kQuestion) {
        return WinMessageBox(HWND_DESKTOP, owner_, kText, kTitle, 0, style);
    }
};

TEST_F(MessageBoxTest, EachKindShowsItsTextTitleIconAndButtons) {
    struct Case {
        ULONG style;
        char glyph;
        Color background;
        std::vector<std::pair<ULONG, const char*>> buttons;
        ULONG escape;  // what Esc answers
    };
    const Case cases[] = {
        {kError, 'X', Color::Red, {{MBID_OK, "OK"}}, MBID_OK},
        {kWarning, '!', Color::Yellow, {{MBID_OK, "OK"}}, MBID_OK},
        {kInformation, 'i', Color::Blue, {{MBID_OK, "OK"}}, MBID_OK},
        {kQuestion,
         '?',
         Color::Cyan,
         {{MBID_YES, "Ja"}, {MBID_NO, "Nein"}, {MBID_CANCEL, "Abbruch"}},
         MBID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The checks sit in the step because the box exists only during the call to ask() further
        // down.
        then([&] {
            const auto at = screen().find(kText);
            EXPECT_TRUE(at) << screen().dump();
            // Without the text there is no position to measure from; Esc still closes the box, so
            // that ask() returns.
            if (!at) return Events{key(VK_ESC)};
            // The title line, a blank row and then the text, so the title is two rows up.
            EXPECT_NE(screen().line(at->row - 2).find(kTitle), std::string::npos) << screen().dump();
            // The icon area starts five columns left of the text, and its glyph stands in the
            // second cell, four columns left.
            const auto& icon = screen().cell(at->col - 4, at->row);
            EXPECT_EQ(icon.ch, c.glyph);
            EXPECT_EQ(icon.attr.bg, c.background);
            const HWND box = top_dialog();
            // Starts at -1 so that even a first button in column 0 passes; after that each button
            // must lie right of the one before.
            int last_col = -1;
            for (const auto& [id, label] : c.buttons) {
                const HWND button = WinWindowFromID(box, id);
                EXPECT_NE(button, 0u) << label;
                if (!button) continue;
                const pm::CellRect cells = pm::screen_cells(button);
                EXPECT_EQ(cells.row, at->row + 2);
                EXPECT_GT(cells.col, last_col);
                last_col = cells.col;
                // Only the button's own cells are searched, so the same word elsewhere in that row
                // does not count.
                EXPECT_NE(screen().line(cells.row).substr(cells.col, cells.cols).find(label),
                          std::string::npos)
                    << screen().dump();
            }
            // The first button has the focus from the start, which is why Enter and Space answer
            // with it.
            EXPECT_EQ(pm::testing::focus(), WinWindowFromID(box, c.buttons.front().first));
            return Events{key(VK_ESC)};
        });
        EXPECT_EQ(ask(c.style), c.escape);
    }
}

TEST_F(MessageBoxTest, TheQuestionBoxIsAnsweredByKeys) {
    struct Case {
        const char* what;
        Events keys;
        ULONG answer;
    };
    // Each case opens a new box, so the focus starts on "Ja" again. Tab moves it to "Nein", and
    // two steps right reach "Abbruch"; one step back from "Ja" goes round to "Abbruch". Mnemonics
    // work in either letter case, with or without Alt. The "x" matches no button and must leave
    // box and focus as they are, so the Enter after it still answers Yes.
    const Case cases[] = {
        {"Enter takes the default", {key(VK_ENTER)}, MBID_YES},
        {"Space presses the focused button", {key(VK_SPACE)}, MBID_YES},
        {"Esc cancels", {key(VK_ESC)}, MBID_CANCEL},
        {"mnemonic J", {ch('j')}, MBID_YES},
        {"mnemonic N", {ch('n')}, MBID_NO},
        {"mnemonic A", {ch('A')}, MBID_CANCEL},
        {"Alt with a mnemonic", {ch('n', KC_ALT)}, MBID_NO},
        {"Tab then Enter", {key(VK_TAB), key(VK_ENTER)}, MBID_NO},
        {"Shift+Tab then Enter", {key(VK_BACKTAB, KC_SHIFT), key(VK_ENTER)}, MBID_CANCEL},
        {"right twice then Enter", {key(VK_RIGHT), key(VK_RIGHT), key(VK_ENTER)}, MBID_CANCEL},
        {"left goes round", {key(VK_LEFT), key(VK_ENTER)}, MBID_CANCEL},
        {"a letter of no button", {ch('x'), key(VK_ENTER)}, MBID_YES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        then(c.keys);
        EXPECT_EQ(ask(), c.answer);
    }
}

TEST_F(MessageBoxTest, TheOkBoxesAnswerOkToEnterAndEsc) {
    // These boxes have no cancel button, so Esc has to give the only answer there is.
    for (USHORT vk : {VK_ENTER, VK_ESC}) {
        then({key(vk)});
        EXPECT_EQ(ask(kError), static_cast<ULONG>(MBID_OK));
    }
}

TEST_F(MessageBoxTest, AClickOnAButtonAnswers) {
    // A function, not a ready list of events, because the button's cells are known only once the
    // box is on the screen.
    then([&] {
        const auto at = cell_of(top_dialog(), MBID_NO);
        return test_support::click_events(at.col, at.row);
    });
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_NO));
}

TEST_F(MessageBoxTest, APressReleasedOffTheButtonDoesNothing) {
    then([&] {
        const auto at = cell_of(top_dialog(), MBID_NO);
        // The press lands on "Nein", but the release comes two rows higher, on the text's row. Had
        // that counted as a click, ask() would return MBID_NO before the Esc of the next step is
        // used.
        return Events{test_support::press_event(at.col, at.row),
                      test_support::move_event(at.col, at.row - 2, 1),
                      test_support::release_event(at.col, at.row - 2)};
    });
    then({key(VK_ESC)});
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_CANCEL));
}

TEST_F(MessageBoxTest, TheBoxIsCentredOverItsOwner) {
    // Kept outside the step so that the handle can be tested again after the box is gone.
    HWND box = 0;
    then([&] {
        box = top_dialog();
        const pm::CellRect b = pm::screen_cells(box), o = pm::screen_cells(owner_);
        // Halving whole cells drops a remainder, so the two centres may differ by one.
        EXPECT_LE(std::abs((b.col + b.cols / 2) - (o.col + o.cols / 2)), 1);
        EXPECT_LE(std::abs((b.row + b.rows / 2) - (o.row + o.rows / 2)), 1);
        return Events{key(VK_ESC)};
    });
    ask();
    // Shows that the step really ran; otherwise the next check would only look at a handle of 0.
    EXPECT_NE(box, 0u);
    EXPECT_FALSE(WinIsWindow(hab_, box));
}

TEST_F(MessageBoxTest, TimersAndEarlierPostedMessagesGoOnInside) {
    // Posted before the box opens, so it is the box's own loop that must hand it to the owner.
    WinPostMsg(owner_, WM_USER + 1, MPVOID, MPVOID);
    WinStartTimer(hab_, owner_, 14, 200);
    // The first wait: the posted message is through already; let a timer period pass.
    then([&] {
        EXPECT_EQ(seen_by_owner({WM_USER + 1}).size(), 1u);
        // The clock has not been moved since the timer was started, so no period can have passed
        // yet.
        EXPECT_TRUE(seen_by_owner({WM_TIMER}).empty());
        terminal_->advance_clock(200);
        // No events leave the box open, and its loop waits again, which starts the second step.
        return Events{};
    });
    then([&] {
        EXPECT_EQ(seen_by_owner({WM_TIMER}).size(), 1u);
        return Events{key(VK_ENTER)};
    });
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_YES));
    // Exactly one message, with the timer's id 14: the single advance of 200 was one period.
    EXPECT_EQ(seen_by_owner({WM_TIMER}), (std::vector<Seen>{{owner_, WM_TIMER, 14, 0}}));
}

TEST_F(MessageBoxTest, TheOwnerTakesNoInputWhileTheBoxIsUp) {
    const pm::CellRect owner_cells = pm::screen_cells(owner_);
    then([&] {
        // The owner's frame is disabled while the box is up, and the click sent next must not
        // reach the owner.
        EXPECT_FALSE(WinIsWindowEnabled(owner_frame_));
        return test_support::click_events(owner_cells.col + 1, owner_cells.row + 1);
    });
    then({key(VK_ESC)});
    ask();
    EXPECT_TRUE(seen_by_owner({WM_BUTTON1DOWN, WM_BUTTON1UP}).empty());
    // Both have to be undone when the box closes: the frame is enabled again and the focus is back
    // where it was.
    EXPECT_TRUE(WinIsWindowEnabled(owner_frame_));
    EXPECT_EQ(pm::testing::focus(), owner_);
}

TEST_F(MessageBoxTest, ALostTerminalEndsTheBoxAndTheNextOneAtOnce) {
    then({pm::display::HangupEvent{}});
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_ERROR));
    // Taken between the two calls. An equal count afterwards proves that the second box gave up
    // without waiting for input, which could no longer arrive.
    const auto waits = terminal_->input_waits();
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_ERROR));
    EXPECT_EQ(terminal_->input_waits(), waits);
    // Neither box may leave a window behind.
    EXPECT_EQ(pm::testing::top_level_windows(), std::vector<HWND>{owner_frame_});
}

TEST_F(MessageBoxTest, AQuitInsideCancelsTheBoxAndReachesTheLoopOutside) {
    then([&] {
        // Posted to no window, so it goes into the thread's queue, where the box's loop meets it
        // first.
        WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
        return Events{};
    });
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_CANCEL));
    QMSG msg;
    // WinGetMsg returns FALSE for WM_QUIT. The box may end because of the quit but must not
    // swallow it, or the program's main loop would go on running.
    EXPECT_FALSE(WinGetMsg(hab_, &msg, 0, 0, 0));
    EXPECT_EQ(msg.msg, static_cast<ULONG>(WM_QUIT));
}

TEST_F(MessageBoxTest, AShutdownInsideCanStillBeCancelledAfterwards) {
    then({pm::display::ShutdownEvent{}});
    EXPECT_EQ(ask(), static_cast<ULONG>(MBID_CANCEL));
    // Must come after the box has closed: the shutdown ended the box as a cancel, and the quit it
    // left pending is withdrawn here.
    WinCancelShutdown(hmq_, TRUE);
    QMSG msg;
    // The filter runs from WM_QUIT to WM_QUIT, so FALSE means that no quit is left in the queue.
    EXPECT_FALSE(WinPeekMsg(hab_, &msg, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(MessageBoxTest, ALongTextIsWrappedInsideTheBox) {
    // Character 0x84 is the a umlaut in codepage 850. The escape ends before the "g", which is not
    // a hexadecimal digit.
    const std::string text =
        "Die Datei C:\\home\\anna\\briefe\\ein-sehr-langer-name.txt konnte nicht geschrieben werden, weil "
        "der Datentr\x84ger voll ist.";
    then([&] {
        int last_row = 0;
        const auto at = screen().find_wrapped(text, &last_row);
        EXPECT_TRUE(at) << screen().dump();
        // The text must end on a later row than it starts, or it was not wrapped. The 0 only
        // avoids reading a position that was not found.
        EXPECT_GT(last_row, at ? at->row : 0);
        const pm::CellRect box = pm::screen_cells(top_dialog());
        EXPECT_LT(last_row, box.row + box.rows);
        return Events{key(VK_ENTER)};
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner_, text.c_str(), "Fehler", 0, kError),
              static_cast<ULONG>(MBID_OK));
}

}  // namespace
}  // namespace dialog_test
