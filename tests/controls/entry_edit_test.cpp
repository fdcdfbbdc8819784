// Editing an entry field's text: typing within the limit, overtype, erasing, motions, selection.
#include "pm/controls/entry_edit.h"

#include <gtest/gtest.h>

#include <string_view>

#include "pm/formats/stand_in.h"

namespace {

using pm::EntryEdit;
using Motion = EntryEdit::Motion;

// The text with the selection in brackets and the cursor as "|", e.g. "ab[cd|]", each character
// in program form (code page 850 with stand-ins).
std::string shown(const EntryEdit& e) {
    std::string out;
    const std::u32string& chars = e.chars();
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (e.has_selection() && i == e.selection_start()) out += '[';
        if (i == e.cursor()) out += '|';
        if (e.has_selection() && i == e.selection_end()) out += ']';
        if (i < chars.size()) pm::append_program_char(out, chars[i]);
    }
    return out;
}

// Applies a script: characters are typed one by one; {...} are keys and commands: L R H E (Left,
// Right, Home, End), WL WR (Ctrl+Left/Right), a leading S extends the selection (SL, SH, ...),
// B D (Backspace, Delete), O (overtype on/off), A (select all), Px (paste x), Tx (set text x),
// Ca,b (select from a to b).
void apply(EntryEdit& e, std::string_view script) {
    while (!script.empty()) {
        if (script.front() != '{') {
            // One call per character, as from the keyboard; P passes its whole text in a single
            // call, which is what makes it a paste.
            e.type(script.substr(0, 1));
            script.remove_prefix(1);
            continue;
        }
        // The step ends at the first closing brace, so a brace must be closed and pasted or set
        // text cannot contain one.
        const std::size_t end = script.find('}');
        std::string_view op = script.substr(1, end - 1);
        script.remove_prefix(end + 1);
        // The S is taken off before the names are compared, so "SWL" becomes "WL" with extend set.
        // Steps that are not motions ignore the flag.
        const bool extend = op.size() > 1 && op.front() == 'S';
        if (extend) op.remove_prefix(1);
        // Full names are compared first, then the first letter for steps that carry text. C reads
        // its positions from its second and fourth characters, so both must be single digits:
        // "C1,3" selects from 1 to 3.
        if (op == "L")
            e.move(Motion::Left, extend);
        else if (op == "R")
            e.move(Motion::Right, extend);
        else if (op == "H")
            e.move(Motion::Home, extend);
        else if (op == "E")
            e.move(Motion::End, extend);
        else if (op == "WL")
            e.move(Motion::WordLeft, extend);
        else if (op == "WR")
            e.move(Motion::WordRight, extend);
        else if (op == "B")
            e.erase_back();
        else if (op == "D")
            e.erase_forward();
        else if (op == "O")
            e.toggle_overtype();
        else if (op == "A")
            e.select_all();
        else if (op.front() == 'P')
            e.type(op.substr(1));
        else if (op.front() == 'T')
            e.set_text(op.substr(1));
        else if (op.front() == 'C')
            e.select(op[1] - '0', op[3] - '0');
        else
            ADD_FAILURE() << "unknown step " << op;
    }
}

TEST(EntryEdit, EditsAsTheKeysSay) {
    struct Case {
        const char* what;
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"typing", "abc", "abc|"},
        {"typing in the middle", "ac{L}b", "ab|c"},
        {"backspace", "abc{B}", "ab|"},
        {"backspace at the start", "abc{H}{B}", "|abc"},
        {"delete", "abc{H}{D}", "|bc"},
        {"delete at the end", "abc{D}", "abc|"},
        {"shift+home selects", "abc{SH}", "[|abc]"},
        {"shift+left twice", "abc{SL}{SL}", "a[|bc]"},
        {"typing replaces the selection", "abc{SH}x", "x|"},
        {"backspace erases the selection", "abcd{C1,3}{B}", "a|d"},
        {"left ends a selection at its start", "abcd{C3,1}{L}", "a|bcd"},
        {"right ends a selection at its end", "abcd{C1,3}{R}", "abc|d"},
        {"end", "abc{H}{E}", "abc|"},
        {"word left", "eins zwei  drei{WL}{WL}", "eins |zwei  drei"},
        {"word right", "eins zwei{H}{WR}", "eins |zwei"},
        {"shift+word left selects the word", "eins zwei{SWL}", "eins [|zwei]"},
        {"overtype", "abcd{H}{O}XY", "XY|cd"},
        {"overtype past the end", "ab{L}{O}XYZ", "aXYZ|"},
        {"select all", "abc{A}", "[abc|]"},
        {"a paste stops at its line end", "{Px\r\nzweite Zeile}", "x|"},
        {"control bytes are not typed", "{Pa\x1b[2Jb\x07}", "a[2Jb|"},
        {"code page 850 letters", "\x8Endern", "\x8Endern|"},
        {"set text puts the cursor at the end", "abc{Txy}", "xy|"},
        // A character code page 850 lacks is one character to every key.
        {"a stand-in is one character", "{P¤20ACuro}{H}{R}{SR}", "¤20AC[u|]ro"},
        {"backspace removes a stand-in", "{P¤0141ód¤017A}{B}", "¤0141ód|"},
        {"delete removes a pair", "{Pa¤D83D¤DE00b}{H}{R}{D}", "a|b"},
        {"word right over stand-ins", "{P¤201E¤0141ód¤017A¤201C und}{H}{WR}", "¤201E¤0141ód¤017A¤201C |und"},
        {"a typed sign is itself, coded", "5¤", "5¤00A4|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryEdit e;
        apply(e, c.script);
        EXPECT_EQ(shown(e), c.expected);
    }
}

TEST(EntryEdit, TheDefaultLimitIs32) {
    EntryEdit e;
    EXPECT_EQ(e.limit(), 32u);
    e.type(std::string(40, 'x'));
    EXPECT_EQ(e.text().size(), 32u);
    // Set although 32 of the 40 characters were taken: losing a part counts as refused.
    EXPECT_TRUE(e.refused());
}

TEST(EntryEdit, TheLimitCountsCharacters) {
    EntryEdit e;
    e.set_limit(3);
    e.type("¤20AC¤D83D¤DE00x!");
    EXPECT_EQ(e.text(), "¤20AC¤D83D¤DE00x");
    EXPECT_TRUE(e.refused());
}

TEST(EntryEdit, TypingStopsAtTheLimit) {
    EntryEdit e;
    e.set_limit(50);
    for (int i = 0; i < 60; ++i) e.type("z");
    EXPECT_EQ(e.text(), std::string(50, 'z'));
    // With the field full and nothing selected, no character fits and type() returns false.
    EXPECT_FALSE(e.type("z"));
    EXPECT_TRUE(e.refused());
    // A replaced selection makes room.
    e.select(0, 10);
    EXPECT_TRUE(e.type("abc"));
    // 50 characters less the 10 selected plus the 3 typed.
    EXPECT_EQ(e.text().size(), 43u);
}

TEST(EntryEdit, APasteIsCutToTheRoomLeft) {
    EntryEdit e;
    e.set_limit(5);
    e.type("ab");
    e.move(Motion::Home, false);
    // The limit of 5 leaves room for 3 of the 6 characters. They go in at the cursor, and the "ab"
    // behind it is kept rather than pushed out.
    e.type("123456");
    EXPECT_EQ(shown(e), "123|ab");
}

TEST(EntryEdit, ALowerLimitCutsTheText) {
    EntryEdit e;
    e.type("abcdef");
    // Returns true here, where the text had to be cut. The cursor stood at 6 and is pulled back to
    // the new end at 3; set_text() afterwards obeys the same limit.
    EXPECT_TRUE(e.set_limit(3));
    EXPECT_EQ(shown(e), "abc|");
    e.set_text("wxyz");
    EXPECT_EQ(e.text(), "wxy");
}

TEST(EntryEdit, AFieldWithoutScrollingHoldsWhatItShows) {
    EntryEdit e;
    // The capacity works beside the limit, which is still the default 32, and the smaller of the
    // two stops the typing.
    e.set_capacity(4);
    e.type("abcdef");
    EXPECT_EQ(e.text(), "abcd");
    EXPECT_TRUE(e.refused());
}

TEST(EntryEdit, ScrollingKeepsTheCursorInView) {
    EntryEdit e;
    e.type("0123456789");
    // The cursor stands at 10, behind the last character, and needs a column of its own: 10 - 4 +
    // 1 = 7. The field keeps this offset, so later calls start from it.
    EXPECT_EQ(e.scroll_to_cursor(4), 7u);  // columns 7, 8, 9 and the cursor
    e.move(Motion::Home, false);
    // The cursor at 0 lies left of the view, so the view moves back to it.
    EXPECT_EQ(e.scroll_to_cursor(4), 0u);
    e.move(Motion::Right, false);
    e.move(Motion::Right, false);
    EXPECT_EQ(e.scroll_to_cursor(4), 0u);  // still in view: no move
}

}  // namespace
