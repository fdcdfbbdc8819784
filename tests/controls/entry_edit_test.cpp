// Editing an entry field's text: typing within the limit, overtype, erasing, motions, selection.
#include "pm/controls/entry_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pm::EntryEdit;
using Motion = EntryEdit::Motion;

// The text with the selection in brackets and the cursor as "|", e.g. "ab[cd|]".
std::string shown(const EntryEdit& e) {
    std::string out;
    for (std::size_t i = 0; i <= e.text().size(); ++i) {
        if (e.has_selection() && i == e.selection_start()) out += '[';
        if (i == e.cursor()) out += '|';
        if (e.has_selection() && i == e.selection_end()) out += ']';
        if (i < e.text().size()) out += e.text()[i];
    }
    return out;
}

struct Case {
    const char* what;
    std::function<void(EntryEdit&)> steps;
    const char* expected;
};

TEST(EntryEdit, EditsAsTheKeysSay) {
    const Case cases[] = {
        {"typing", [](EntryEdit& e) { e.type("abc"); }, "abc|"},
        {"typing in the middle", [](EntryEdit& e) { e.type("ac"); e.move(Motion::Left, false); e.type("b"); }, "ab|c"},
        {"backspace", [](EntryEdit& e) { e.type("abc"); e.erase_back(); }, "ab|"},
        {"backspace at the start", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Home, false); e.erase_back(); }, "|abc"},
        {"delete", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Home, false); e.erase_forward(); }, "|bc"},
        {"delete at the end", [](EntryEdit& e) { e.type("abc"); e.erase_forward(); }, "abc|"},
        {"shift+home selects", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Home, true); }, "[|abc]"},
        {"shift+left twice", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Left, true); e.move(Motion::Left, true); }, "a[|bc]"},
        {"typing replaces the selection", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Home, true); e.type("x"); }, "x|"},
        {"backspace erases the selection", [](EntryEdit& e) { e.type("abcd"); e.select(1, 3); e.erase_back(); }, "a|d"},
        {"left ends a selection at its start", [](EntryEdit& e) { e.type("abcd"); e.select(3, 1); e.move(Motion::Left, false); }, "a|bcd"},
        {"right ends a selection at its end", [](EntryEdit& e) { e.type("abcd"); e.select(1, 3); e.move(Motion::Right, false); }, "abc|d"},
        {"end", [](EntryEdit& e) { e.type("abc"); e.move(Motion::Home, false); e.move(Motion::End, false); }, "abc|"},
        {"word left", [](EntryEdit& e) { e.type("eins zwei  drei"); e.move(Motion::WordLeft, false); e.move(Motion::WordLeft, false); }, "eins |zwei  drei"},
        {"word right", [](EntryEdit& e) { e.type("eins zwei"); e.move(Motion::Home, false); e.move(Motion::WordRight, false); }, "eins |zwei"},
        {"overtype", [](EntryEdit& e) { e.type("abcd"); e.move(Motion::Home, false); e.toggle_overtype(); e.type("XY"); }, "XY|cd"},
        {"overtype past the end", [](EntryEdit& e) { e.type("ab"); e.move(Motion::Left, false); e.toggle_overtype(); e.type("XYZ"); }, "aXYZ|"},
        {"select all", [](EntryEdit& e) { e.type("abc"); e.select_all(); }, "[abc|]"},
        {"a paste stops at its line end", [](EntryEdit& e) { e.type("x\r\nzweite Zeile"); }, "x|"},
        {"control bytes are not typed", [](EntryEdit& e) { e.type("a\x1b[2Jb\x07"); }, "a[2Jb|"},
        {"code page 850 letters", [](EntryEdit& e) { e.type("\x8E" "ndern"); }, "\x8E" "ndern|"},
        {"set text puts the cursor at the end", [](EntryEdit& e) { e.type("abc"); e.set_text("xy"); }, "xy|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryEdit e;
        c.steps(e);
        EXPECT_EQ(shown(e), c.expected);
    }
}

TEST(EntryEdit, TheDefaultLimitIs32) {
    EntryEdit e;
    EXPECT_EQ(e.limit(), 32u);
    e.type(std::string(40, 'x'));
    EXPECT_EQ(e.text().size(), 32u);
    EXPECT_TRUE(e.refused());
}

TEST(EntryEdit, TypingStopsAtTheLimit) {
    EntryEdit e;
    e.set_limit(50);
    for (int i = 0; i < 60; ++i) e.type("z");
    EXPECT_EQ(e.text(), std::string(50, 'z'));
    EXPECT_FALSE(e.type("z"));
    EXPECT_TRUE(e.refused());
    // A replaced selection makes room.
    e.select(0, 10);
    EXPECT_TRUE(e.type("abc"));
    EXPECT_EQ(e.text().size(), 43u);
}

TEST(EntryEdit, APasteIsCutToTheRoomLeft) {
    EntryEdit e;
    e.set_limit(5);
    e.type("ab");
    e.move(Motion::Home, false);
    e.type("123456");
    EXPECT_EQ(shown(e), "123|ab");
}

TEST(EntryEdit, ALowerLimitCutsTheText) {
    EntryEdit e;
    e.type("abcdef");
    EXPECT_TRUE(e.set_limit(3));
    EXPECT_EQ(shown(e), "abc|");
    e.set_text("wxyz");
    EXPECT_EQ(e.text(), "wxy");
}

TEST(EntryEdit, AFieldWithoutScrollingHoldsWhatItShows) {
    EntryEdit e;
    e.set_capacity(4);
    e.type("abcdef");
    EXPECT_EQ(e.text(), "abcd");
    EXPECT_TRUE(e.refused());
}

TEST(EntryEdit, ScrollingKeepsTheCursorInView) {
    EntryEdit e;
    e.type("0123456789");
    EXPECT_EQ(e.scroll_to_cursor(4), 7u);  // columns 7, 8, 9 and the cursor
    e.move(Motion::Home, false);
    EXPECT_EQ(e.scroll_to_cursor(4), 0u);
    e.move(Motion::Right, false);
    e.move(Motion::Right, false);
    EXPECT_EQ(e.scroll_to_cursor(4), 0u);  // still in view: no move
}

}  // namespace
