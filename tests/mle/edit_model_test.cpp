// The edit control's document: insertion and removal, the text limit, and undo.
#include "pm/mle/edit_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {}  // namespace

// Kept outside the unnamed namespace because googletest finds printers by argument-dependent
// lookup, which does not reach into an unnamed namespace nested in the type's own. Moved inside,
// failed comparisons would no longer show anchor and cursor this way.
void PrintTo(const Selection& s, std::ostream* os) {
    *os << "{" << s.anchor << ", " << s.cursor << "}";
}

namespace {

Chars all_text(const EditModel& m) {
    return m.text().copy(0, m.text().size());
}

// Inserting the text is itself an undoable step, so the history is emptied afterwards; tests that
// undo until nothing is left rely on starting from zero steps. The selection comes last because an
// insertion can shift it. An anchor above the cursor gives a selection made backwards.
EditModel model_with(CharsView text, std::size_t anchor, std::size_t cursor) {
    EditModel m;
    m.insert_at(0, text);
    m.reset_undo();
    m.select(anchor, cursor);
    return m;
}

// Sends the keys one by one, since undo grouping is decided key by key, and drops the results: a
// refused key shows only in the text afterwards.
void type(EditModel& m, CharsView keys) {
    for (char32_t ch : keys) m.type_char(ch);
}

TEST(EditModel, InsertReplacesTheSelectionAndLeavesTheCursorBehind) {
    EditModel m = model_with(U"Hallo Welt", 6, 10);
    // Characters 6 to 9, "Welt", give way to five new ones, so both ends of the selection land on
    // 6 + 5 = 11.
    EXPECT_EQ(m.replace_selection(U"Leute"), Change::Changed);
    EXPECT_EQ(all_text(m), U"Hallo Leute");
    EXPECT_EQ(m.selection(), (Selection{11, 11}));
}

TEST(EditModel, InsertWithTheCursorAtTheAnchorsLowerEnd) {
    EditModel m = model_with(U"abcdef", 4, 1);  // selected backwards
    // The range runs from the lower end to the upper one, whichever is the anchor: 1 to 4 removes
    // "bcd", and the cursor ends at 1 + 1 = 2.
    m.replace_selection(U"X");
    EXPECT_EQ(all_text(m), U"aXef");
    EXPECT_EQ(m.selection(), (Selection{2, 2}));
}

TEST(EditModel, InsertAtKeepsTheSelectionOnItsText) {
    EditModel m = model_with(U"abcdef", 2, 4);
    // Two characters in front of both ends move them from 2 and 4 to 4 and 6, so "cd" stays
    // selected.
    m.insert_at(0, U"12");
    EXPECT_EQ(m.selection(), (Selection{4, 6}));
    m.insert_at(6, U"Z");  // at the cursor: the cursor stays before it
    EXPECT_EQ(m.selection(), (Selection{4, 6}));
    EXPECT_EQ(m.selected_text(), U"cd");
}

TEST(EditModel, DeleteRangeClampsAndPullsTheSelectionIn) {
    EditModel m = model_with(U"0123456789", 3, 8);
    // The range is cut off at the text's end, so characters 5 to 9 go. The cursor at 8 lay inside
    // and falls back to 5; the anchor at 3 lay before it and stays.
    EXPECT_EQ(m.delete_range(5, 100), Change::Changed);
    EXPECT_EQ(all_text(m), U"01234");
    EXPECT_EQ(m.selection(), (Selection{3, 5}));
    // Only five characters are left, so a range starting at 9 holds nothing to remove.
    EXPECT_EQ(m.delete_range(9, 3), Change::None);
}

struct KeyCase {
    const char* name;
    std::string text;
    std::size_t anchor, cursor;
    std::function<Change(EditModel&)> action;
    std::string expected;
    std::size_t cursor_after;
    // Listings show the case by its name.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class EditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EditKeys, ChangeTextAndCursor) {
    const KeyCase& c = GetParam();
    EditModel m = model_with(chars_of(c.text), c.anchor, c.cursor);
    // The action's result is not compared; cases that do nothing are recognised by an unchanged
    // text and cursor.
    c.action(m);
    EXPECT_EQ(program_of(all_text(m)), c.expected);
    EXPECT_EQ(m.selection(), (Selection{c.cursor_after, c.cursor_after}));
}

Change overtype(EditModel& m, char32_t ch) {
    m.set_overtype(true);
    return m.type_char(ch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeys,
    ::testing::Values(
        KeyCase{"TypeInserts", "ac", 1, 1, [](EditModel& m) { return m.type_char('b'); }, "abc", 2},
        KeyCase{"TypeReplacesSelection", "axxc", 1, 3, [](EditModel& m) { return m.type_char('b'); }, "abc",
                2},
        KeyCase{"OvertypeReplacesNext", "axc", 1, 1, [](EditModel& m) { return overtype(m, 'b'); }, "abc", 2},
        KeyCase{"OvertypeKeepsLineBreak", "a\nc", 1, 1, [](EditModel& m) { return overtype(m, 'b'); },
                "ab\nc", 2},
        KeyCase{"OvertypeAtEndAppends", "a", 1, 1, [](EditModel& m) { return overtype(m, 'b'); }, "ab", 2},
        KeyCase{"BackspaceRemovesBefore", "abc", 2, 2, [](EditModel& m) { return m.backspace(); }, "ac", 1},
        KeyCase{"BackspaceJoinsLines", "a\nb", 2, 2, [](EditModel& m) { return m.backspace(); }, "ab", 1},
        KeyCase{"BackspaceRemovesSelection", "abcd", 3, 1, [](EditModel& m) { return m.backspace(); }, "ad",
                1},
        KeyCase{"BackspaceAtStartDoesNothing", "ab", 0, 0, [](EditModel& m) { return m.backspace(); }, "ab",
                0},
        KeyCase{"DeleteRemovesAfter", "abc", 1, 1, [](EditModel& m) { return m.delete_forward(); }, "ac", 1},
        KeyCase{"DeleteAtEndDoesNothing", "ab", 2, 2, [](EditModel& m) { return m.delete_forward(); }, "ab",
                2},
        KeyCase{"ClearRemovesSelection", "abcd", 1, 3, [](EditModel& m) { return m.delete_selection(); },
                "ad", 1},
        // A character code page 850 lacks is one character, whatever its program form.
        KeyCase{"TypeAStandIn", "ab", 1, 1, [](EditModel& m) { return m.type_char(U'\u20AC'); }, "a¤20ACb",
                2},
        KeyCase{"BackspaceRemovesAStandIn", "a¤20ACb", 2, 2, [](EditModel& m) { return m.backspace(); }, "ab",
                1},
        KeyCase{"DeleteRemovesAPairedStandIn", "a¤D83D¤DE00b", 1, 1,
                [](EditModel& m) { return m.delete_forward(); }, "ab", 1},
        KeyCase{"OvertypeReplacesAStandIn", "a¤0141c", 1, 1, [](EditModel& m) { return overtype(m, 'b'); },
                "abc", 2},
        KeyCase{"ALiteralSignIsOneCharacter", "a¤00A4b", 2, 2, [](EditModel& m) { return m.backspace(); },
                "ab", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way of adding text is refused whole at the limit, leaving text, selection and history.
struct OverflowCase {
    const char* name;
    std::function<Change(EditModel&)> action;
    // Listings show the case by its name.
    friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

// The typed key turns "abcabc" into "axcabc" and leaves one step in the history, so a refused
// action that added or dropped a step would be noticed. It also collapses the selection, so the
// actions that insert have nothing to replace and must grow the text.
TEST_P(Overflow, IsRefusedWhole) {
    EditModel m = model_with(U"abcabc", 1, 2);
    m.type_char('x');  // one character replaced: still 6, the limit
    m.set_limit(6);
    const Chars before = all_text(m);
    const Selection sel = m.selection();
    const std::size_t steps = m.history().step_count();
    EXPECT_EQ(GetParam().action(m), Change::Overflow);
    EXPECT_EQ(all_text(m), before);
    EXPECT_EQ(m.selection(), sel);
    EXPECT_EQ(m.history().step_count(), steps);
}

// Each action would pass six characters: the insertions reach 9, the single keys 7, and replacing
// both "c" by "CC" 8. The last one must not stop halfway after the replacements that still fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    ::testing::Values(OverflowCase{"Insert", [](EditModel& m) { return m.replace_selection(U"123"); }},
                      OverflowCase{"InsertAt", [](EditModel& m) { return m.insert_at(0, U"123"); }},
                      OverflowCase{"TypedKey", [](EditModel& m) { return m.type_char('1'); }},
                      OverflowCase{"Enter", [](EditModel& m) { return m.type_char('\n'); }},
                      OverflowCase{"ReplaceAll",
                                   [](EditModel& m) { return m.replace_all(U"c", U"CC", 0, 100, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditModel, TypedKeysUpToTheLimitAreTakenThenRefused) {
    EditModel m;
    m.set_limit(3);
    EXPECT_EQ(m.type_char('a'), Change::Changed);
    EXPECT_EQ(m.type_char('b'), Change::Changed);
    EXPECT_EQ(m.type_char('c'), Change::Changed);
    EXPECT_EQ(m.type_char('d'), Change::Overflow);
    EXPECT_EQ(m.type_char('e'), Change::Overflow);
    EXPECT_EQ(all_text(m), U"abc");
}

// The limit counts what the file will hold: a character each in an 8-bit file, its UTF-8
// bytes in a UTF-8 one, so that 64 KB of UTF-8 dense with "€" fits either way.
TEST(EditModel, TheLimitCountsCharactersOrUtf8Bytes) {
    // 21845 signs of three UTF-8 bytes each make exactly 65535 bytes. The loop sets no limit, so a
    // new model must accept this much in either unit.
    const Chars euros(65535 / 3, U'\u20AC');
    for (const auto unit : {EditModel::LimitUnit::Characters, EditModel::LimitUnit::Utf8Bytes}) {
        EditModel m;
        m.set_limit_unit(unit);
        EXPECT_EQ(m.insert_at(0, euros), Change::Changed);
        EXPECT_EQ(m.counted(), unit == EditModel::LimitUnit::Utf8Bytes ? 65535u : euros.size());
    }
    EditModel m;
    m.set_limit(6);
    m.set_limit_unit(EditModel::LimitUnit::Utf8Bytes);
    // Three bytes for the euro sign and one for the "a" make 4 of 6.
    EXPECT_EQ(m.replace_selection(U"\u20ACa"), Change::Changed);
    EXPECT_EQ(m.type_char(U'\u00FC'), Change::Changed);  // 2 bytes: 6 in all
    EXPECT_EQ(m.type_char(U'b'), Change::Overflow);
    // The text already held is now measured in the new unit: the same three characters that filled
    // all 6 bytes leave room for three more.
    m.set_limit_unit(EditModel::LimitUnit::Characters);
    EXPECT_EQ(m.type_char(U'\u0141'), Change::Changed);  // 4 characters of 6
}

TEST(EditModel, ReplacingWithinTheLimitIsAllowedWhenTheTextDoesNotGrow) {
    EditModel m = model_with(U"abcd", 0, 4);
    m.set_limit(2);  // already above the limit
    // What is replaced must be taken off before the limit is compared: 4 - 4 + 2 = 2 just fits,
    // while 4 + 2 = 6 would be refused.
    EXPECT_EQ(m.replace_selection(U"xy"), Change::Changed);
    EXPECT_EQ(all_text(m), U"xy");
}

TEST(EditModelUndo, TypingIsUndoneWordByWord) {
    EditModel m;
    type(m, U"Hallo Welt");
    // The space closes the first word and belongs to its step, so the steps are "Hallo " and
    // "Welt".
    EXPECT_EQ(m.history().step_count(), 2u);
    m.undo();
    EXPECT_EQ(all_text(m), U"Hallo ");
    EXPECT_EQ(m.selection(), (Selection{6, 6}));
    m.undo();
    EXPECT_EQ(all_text(m), U"");
    EXPECT_FALSE(m.can_undo());
    EXPECT_EQ(m.undo(), Change::None);
}

TEST(EditModelUndo, MovingTheCursorStartsANewStep) {
    EditModel m;
    type(m, U"abc");
    // The cursor goes away and returns to where typing stopped. The position alone would let the
    // "d" join "abc"; the move in between must still end the run.
    m.select(1, 1);
    m.select(3, 3);
    type(m, U"d");
    m.undo();
    EXPECT_EQ(all_text(m), U"abc");
}

TEST(EditModelUndo, RunsOfBackspaceAndDeleteAreOneStepEach) {
    EditModel m = model_with(U"0123456789", 5, 5);
    // Backspace takes "4" and "3", then Delete takes "5" and "6" from the same spot. The change of
    // direction starts a second step although the cursor has not been moved in between.
    m.backspace();
    m.backspace();
    m.delete_forward();
    m.delete_forward();
    EXPECT_EQ(all_text(m), U"012789");
    m.undo();
    EXPECT_EQ(all_text(m), U"01256789");
    m.undo();
    EXPECT_EQ(all_text(m), U"0123456789");
    EXPECT_EQ(m.selection(), (Selection{5, 5}));
}

TEST(EditModelUndo, OvertypedWordComesBackWhole) {
    EditModel m = model_with(U"abcdef", 1, 1);
    m.set_overtype(true);
    type(m, U"XYZ");
    EXPECT_EQ(all_text(m), U"aXYZef");
    // The step must hold the overwritten "bcd" as well as the typed "XYZ", or undoing could only
    // remove the new letters.
    m.undo();
    EXPECT_EQ(all_text(m), U"abcdef");
}

TEST(EditModelUndo, EachCommandIsOneStepAndRestoresTheSelection) {
    EditModel m = model_with(U"eins zwei eins", 0, 4);
    m.replace_selection(U"drei");  // paste or insert
    m.replace_all(U"eins", U"vier", 0, 100, false);
    // Selecting is not a step of its own: three undos, one per command, empty the history.
    m.select(0, 4);
    m.delete_selection();  // cut or clear
    EXPECT_EQ(all_text(m), U" zwei vier");
    m.undo();
    EXPECT_EQ(all_text(m), U"drei zwei vier");
    EXPECT_EQ(m.selection(), (Selection{0, 4}));
    m.undo();
    EXPECT_EQ(all_text(m), U"drei zwei eins");
    m.undo();
    EXPECT_EQ(all_text(m), U"eins zwei eins");
    EXPECT_EQ(m.selection(), (Selection{0, 4}));
    EXPECT_FALSE(m.can_undo());
}

TEST(EditModelUndo, TypingAfterACommandDoesNotJoinIt) {
    EditModel m;
    m.replace_selection(U"abc");
    // The "d" directly follows the inserted text, yet only a run of typing may be continued, so
    // one undo leaves "abc".
    type(m, U"d");
    m.undo();
    EXPECT_EQ(all_text(m), U"abc");
}

TEST(EditModelUndo, ResetEmptiesTheHistory) {
    EditModel m;
    type(m, U"a b c");
    // Only the history goes, the text stays. The "d" typed next must start a new step instead of
    // continuing the forgotten one.
    m.reset_undo();
    EXPECT_FALSE(m.can_undo());
    type(m, U"d");
    m.undo();
    EXPECT_EQ(all_text(m), U"a b c");
}

TEST(EditModelUndo, HistoryKeepsTheNewestStepsWithinItsBudget) {
    EditModel m;
    // Eight blocks make 819200 characters, below this limit of 1048576, so no insertion is refused
    // and fewer than eight steps can only mean that the history dropped some.
    m.set_limit(1 << 20);
    const Chars block(100 * 1024, U'x');
    for (int i = 0; i < 8; ++i) {
        m.select(m.text().size(), m.text().size());
        m.replace_selection(block);
    }
    EXPECT_LT(m.history().step_count(), 8u);
    while (m.can_undo()) m.undo();
    EXPECT_GT(m.text().size(), 0u);  // the oldest steps were let go
}

TEST(EditModelSearch, ReplaceAllPutsTheCursorBehindTheLastReplacement) {
    EditModel m = model_with(U"a-a-a-b", 0, 0);
    std::size_t matches = 0;
    // The search ignores case and starts at 1, so the first "a" is skipped and those at 2 and 4
    // are replaced. The second "xy" then covers 5 and 6, which puts the cursor at 7. An end of 100
    // beyond the text is accepted.
    EXPECT_EQ(m.replace_all(U"A", U"xy", 1, 100, false, &matches), Change::Changed);
    EXPECT_EQ(matches, 2u);
    EXPECT_EQ(all_text(m), U"a-xy-xy-b");
    EXPECT_EQ(m.selection(), (Selection{7, 7}));
    // Without a match the count must still be written, or it would keep the 2 from the call
    // before.
    EXPECT_EQ(m.replace_all(U"q", U"z", 0, 100, false, &matches), Change::None);
    EXPECT_EQ(matches, 0u);
}

}  // namespace
}  // namespace pm::mle
