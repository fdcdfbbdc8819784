// The memory display and its terminal: flushing, clock, input, pointer, clipboard, lifetime.
#include "pm/display/memory/memory_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/window.h"
#include "pm/display/glyphs.h"
#include "tests/support/display_printers.h"

using namespace pm::display;

namespace {

Cell letter(char ch) {
    return pm::display::cp850_cell(static_cast<std::uint8_t>(ch));
}

}  // namespace

TEST(MemoryTerminal, DefaultsToEightyByTwentyFiveAtTimeZero) {
    MemoryTerminal terminal;
    EXPECT_EQ(terminal.cols(), 80);
    EXPECT_EQ(terminal.rows(), 25);
    EXPECT_EQ(terminal.now_ms(), 0u);
    EXPECT_TRUE(terminal.mouse_present());
    EXPECT_FALSE(terminal.desktop_clipboard().has_value());
    EXPECT_EQ(terminal.title(), "");
    EXPECT_TRUE(terminal.pointer_history().empty());
}

TEST(MemoryTerminal, ScreenShowsOnlyWhatWasFlushed) {
    MemoryTerminal terminal(10, 2);
    terminal.flush();  // the first screen: every cell
    // All cells of a new grid count as changed, so the first flush sends 10 x 2 = 20.
    EXPECT_EQ(terminal.flush_stats().last_cells, 20u);
    terminal.grid().set(3, 1, letter('x'));
    // Drawing goes to grid(), while screen() holds what the last flush sent. Until the next flush
    // the letter exists only in the former.
    EXPECT_EQ(terminal.screen().row_text(1), "          ");
    terminal.flush();
    EXPECT_EQ(terminal.screen().row_text(1), "   x      ");
    EXPECT_FALSE(terminal.grid().any_changed());
}

TEST(MemoryTerminal, FlushSendsOnlyChangedRangesAndNothingWhenIdle) {
    MemoryTerminal terminal(10, 3);
    terminal.flush();
    terminal.grid().set(2, 0, letter('a'));
    terminal.grid().set(5, 0, letter('b'));
    terminal.grid().set(9, 2, letter('c'));
    terminal.flush();
    EXPECT_EQ(terminal.flush_stats().last_cells, 5u);  // columns 2-5 of row 0 and 9 of row 2
    terminal.flush();
    EXPECT_EQ(terminal.flush_stats().last_cells, 0u);
    EXPECT_EQ(terminal.flush_stats().flushes, 3u);
    // The third flush had nothing to send: it counts in flushes but not in writes.
    EXPECT_EQ(terminal.flush_stats().writes, 2u);
    // The total over all three flushes: 30 for the first full screen, then 5, then 0.
    EXPECT_EQ(terminal.flush_stats().cells, 35u);
}

TEST(MemoryTerminal, ResizeGivesBothGridsTheNewSize) {
    MemoryTerminal terminal(10, 3);
    terminal.grid().set(0, 0, letter('x'));
    terminal.flush();
    terminal.resize(40, 12);
    EXPECT_EQ(terminal.cols(), 40);
    EXPECT_EQ(terminal.rows(), 12);
    EXPECT_EQ(terminal.grid().cols(), 40);
    EXPECT_EQ(terminal.screen().row_text(0), std::string(40, ' '));
    // The grid is marked as changed after a resize, so the next flush sends the screen again at
    // the new size.
    EXPECT_TRUE(terminal.grid().any_changed());
}

TEST(MemoryTerminal, PushedInputComesFirstAndTakesNoTime) {
    MemoryTerminal terminal;
    int asked = 0;
    // The source counts its calls in asked, which shows whether wait_input turned to it or
    // answered from the queue.
    terminal.set_input_source([&](MemoryTerminal&, std::optional<std::uint64_t>) {
        ++asked;
        return std::vector<InputEvent>{ShutdownEvent{}};
    });
    terminal.push_input(KeyEvent{KC_CHAR, 1, 0, 'a', 0});
    terminal.push_input(PasteEvent{"xy"});
    // Both pushed events arrive in a single call and in the order they were pushed.
    EXPECT_EQ(terminal.wait_input(200),
              (std::vector<InputEvent>{KeyEvent{KC_CHAR, 1, 0, 'a', 0}, PasteEvent{"xy"}}));
    EXPECT_EQ(asked, 0);
    // The queue is empty now, so this second wait is the first one to reach the source.
    EXPECT_EQ(terminal.wait_input(200), std::vector<InputEvent>{ShutdownEvent{}});
    EXPECT_EQ(asked, 1);
    // The timeout of 200 ms does not move the clock by itself; neither the queue nor this source
    // advanced it.
    EXPECT_EQ(terminal.now_ms(), 0u);
    EXPECT_EQ(terminal.input_waits(), 2u);
}

TEST(MemoryTerminal, SourceSeesTheTimeoutAndMovesTheClock) {
    MemoryTerminal terminal;
    std::vector<std::optional<std::uint64_t>> timeouts;
    terminal.set_input_source([&](MemoryTerminal& t, std::optional<std::uint64_t> timeout) {
        timeouts.push_back(timeout);
        // The source decides how much time a wait takes. It plays out a given timeout in full and
        // picks 1000 ms for a wait without limit, hence 200 + 1000 = 1200 at the end.
        t.advance_clock(timeout.value_or(1000));
        return std::vector<InputEvent>{};
    });
    EXPECT_TRUE(terminal.wait_input(200).empty());
    EXPECT_TRUE(terminal.wait_input(std::nullopt).empty());
    EXPECT_EQ(timeouts, (std::vector<std::optional<std::uint64_t>>{200, std::nullopt}));
    EXPECT_EQ(terminal.now_ms(), 1200u);
}

TEST(MemoryTerminal, WithoutSourceInputHasEnded) {
    MemoryTerminal terminal;
    // With nobody to supply input, a wait without limit could never return, so it reports a
    // hang-up. The wait with a timeout below gets the same answer, and the clock stays at 0.
    EXPECT_EQ(terminal.wait_input(std::nullopt), std::vector<InputEvent>{HangupEvent{}});
    EXPECT_EQ(terminal.wait_input(50), std::vector<InputEvent>{HangupEvent{}});
    EXPECT_EQ(terminal.now_ms(), 0u);
}

TEST(MemoryTerminal, PointerHistoryRecordsChangesOnly) {
    MemoryTerminal terminal;
    terminal.set_pointer({PointerShape::Arrow, true});  // as it already is
    terminal.set_pointer({PointerShape::Wait, true});
    terminal.set_pointer({PointerShape::Wait, true});
    terminal.set_pointer({PointerShape::Arrow, false});
    // Four calls leave two entries, because a call that repeats the current state adds none. The
    // starting state is not recorded either.
    EXPECT_EQ(terminal.pointer_history(),
              (std::vector<PointerState>{{PointerShape::Wait, true}, {PointerShape::Arrow, false}}));
    EXPECT_EQ(terminal.pointer(), (PointerState{PointerShape::Arrow, false}));
}

TEST(MemoryDisplay, DesktopClipboardIsNoneByDefault) {
    MemoryDisplay display(std::make_shared<MemoryTerminal>());
    // Without a desktop clipboard the copy is dropped silently, and reading gives no value rather
    // than an empty text.
    display.set_clipboard("kopiert");
    EXPECT_EQ(display.get_clipboard(), std::nullopt);
}

TEST(MemoryDisplay, ReachableDesktopClipboardTakesCopies) {
    auto terminal = std::make_shared<MemoryTerminal>();
    // Giving the terminal a clipboard text is what makes the clipboard reachable; from then on
    // copies made through the display land in the terminal.
    terminal->set_desktop_clipboard("von außen");
    MemoryDisplay display(terminal);
    EXPECT_EQ(display.get_clipboard(), std::optional<std::string>("von außen"));
    display.set_clipboard("kopiert");
    EXPECT_EQ(terminal->desktop_clipboard(), std::optional<std::string>("kopiert"));
}

TEST(MemoryDisplay, TerminalOutlivesTheDisplay) {
    auto terminal = std::make_shared<MemoryTerminal>(20, 5);
    {
        // The display lives only in this block and is destroyed through its base class before the
        // checks. The test's own shared pointer keeps the terminal alive, with the last screen,
        // title, cursor and pointer still readable.
        std::unique_ptr<Display> display = std::make_unique<MemoryDisplay>(terminal);
        display->grid().set(0, 4, letter('e'));
        display->flush();
        display->set_title("MORVEX -- x.txt");
        display->set_cursor({true, 3, 4, false});
        display->set_pointer(PointerShape::Wait, true);
    }
    EXPECT_EQ(terminal->screen().row_text(4)[0], 'e');
    EXPECT_EQ(terminal->title(), "MORVEX -- x.txt");
    EXPECT_EQ(terminal->cursor(), (CursorState{true, 3, 4, false}));
    EXPECT_EQ(terminal->pointer(), (PointerState{PointerShape::Wait, true}));
}

TEST(MemoryDisplay, ForwardsMouseClockAndInput) {
    auto terminal = std::make_shared<MemoryTerminal>();
    MemoryDisplay display(terminal);
    // The state is set on the terminal and read back through the display, which must hold no copy
    // of its own taken at construction.
    terminal->set_mouse_present(false);
    terminal->advance_clock(450);
    terminal->push_input(ResizeEvent{100, 30});
    EXPECT_FALSE(display.mouse_present());
    EXPECT_EQ(display.now_ms(), 450u);
    EXPECT_EQ(display.wait_input(std::nullopt), (std::vector<InputEvent>{ResizeEvent{100, 30}}));
}

TEST(ChosenDisplay, IsTakenOnce) {
    auto terminal = std::make_shared<MemoryTerminal>();
    choose_display(std::make_unique<MemoryDisplay>(terminal));
    std::unique_ptr<Display> taken = take_chosen_display();
    // An assertion rather than an expectation, since the next line dereferences the pointer.
    ASSERT_NE(taken, nullptr);
    // The same grid address proves that the display taken is the one chosen, drawing on this
    // terminal.
    EXPECT_EQ(&taken->grid(), &terminal->grid());
    // Taking hands over ownership and leaves nothing behind, so a second program start needs a new
    // choose_display.
    EXPECT_EQ(take_chosen_display(), nullptr);
}
