// The edit control's document: insertion and removal, the text limit, and undo.
#include "pm/mle/edit_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pm::mle {
namespace {}  // namespace

void PrintTo(const Selection& s, std::ostream* os) {
    *os << "{" << s.anchor << ", " << s.cursor << "}";
}

namespace {

std::string all_text(const EditModel& m) {
    return m.text().copy(0, m.text().size());
}

EditModel model_with(std::string_view text, std::size_t anchor, std::size_t cursor) {
    EditModel m;
    m.insert_at(0, text);
    m.reset_undo();
    m.select(anchor, cursor);
    return m;
}

void type(EditModel& m, std::string_view keys) {
    for (char ch : keys) m.type_char(ch);
}

TEST(EditModel, InsertReplacesTheSelectionAndLeavesTheCursorBehind) {
    EditModel m = model_with("Hallo Welt", 6, 10);
    EXPECT_EQ(m.replace_selection("Leute"), Change::Changed);
    EXPECT_EQ(all_text(m), "Hallo Leute");
    EXPECT_EQ(m.selection(), (Selection{11, 11}));
}

TEST(EditModel, InsertWithTheCursorAtTheAnchorsLowerEnd) {
    EditModel m = model_with("abcdef", 4, 1);  // selected backwards
    m.replace_selection("X");
    EXPECT_EQ(all_text(m), "aXef");
    EXPECT_EQ(m.selection(), (Selection{2, 2}));
}

TEST(EditModel, InsertAtKeepsTheSelectionOnItsText) {
    EditModel m = model_with("abcdef", 2, 4);
    m.insert_at(0, "12");
    EXPECT_EQ(m.selection(), (Selection{4, 6}));
    m.insert_at(6, "Z");  // at the cursor: the cursor stays before it
    EXPECT_EQ(m.selection(), (Selection{4, 6}));
    EXPECT_EQ(m.selected_text(), "cd");
}

TEST(EditModel, DeleteRangeClampsAndPullsTheSelectionIn) {
    EditModel m = model_with("0123456789", 3, 8);
    EXPECT_EQ(m.delete_range(5, 100), Change::Changed);
    EXPECT_EQ(all_text(m), "01234");
    EXPECT_EQ(m.selection(), (Selection{3, 5}));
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
    EditModel m = model_with(c.text, c.anchor, c.cursor);
    c.action(m);
    EXPECT_EQ(all_text(m), c.expected);
    EXPECT_EQ(m.selection(), (Selection{c.cursor_after, c.cursor_after}));
}

Change overtype(EditModel& m, char ch) {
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
                "ad", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way of adding text is refused whole at the limit, leaving text, selection and history.
struct OverflowCase {
    const char* name;
    std::function<Change(EditModel&)> action;
    // Listings show the case by its name.
    friend void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(Overflow, IsRefusedWhole) {
    EditModel m = model_with("abcabc", 1, 2);
    m.type_char('x');  // one character replaced: still 6, the limit
    m.set_limit(6);
    const std::string before = all_text(m);
    const Selection sel = m.selection();
    const std::size_t steps = m.history().step_count();
    EXPECT_EQ(GetParam().action(m), Change::Overflow);
    EXPECT_EQ(all_text(m), before);
    EXPECT_EQ(m.selection(), sel);
    EXPECT_EQ(m.history().step_count(), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    ::testing::Values(
        OverflowCase{"Insert", [](EditModel& m) { return m.replace_selection("123"); }},
        OverflowCase{"InsertAt", [](EditModel& m) { return m.insert_at(0, "123"); }},
        OverflowCase{"TypedKey", [](EditModel& m) { return m.type_char('1'); }},
        OverflowCase{"Enter", [](EditModel& m) { return m.type_char('\n'); }},
        OverflowCase{"ReplaceAll", [](EditModel& m) { return m.replace_all("c", "CC", 0, 100, false); }},
        OverflowCase{"ReplaceAllWithTheTextBefore",
                     [](EditModel& m) { return m.replace_all("c", "CC", 3, 100, false, nullptr, 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditModel, TypedKeysUpToTheLimitAreTakenThenRefused) {
    EditModel m;
    m.set_limit(3);
    EXPECT_EQ(m.type_char('a'), Change::Changed);
    EXPECT_EQ(m.type_char('b'), Change::Changed);
    EXPECT_EQ(m.type_char('c'), Change::Changed);
    EXPECT_EQ(m.type_char('d'), Change::Overflow);
    EXPECT_EQ(m.type_char('e'), Change::Overflow);
    EXPECT_EQ(all_text(m), "abc");
}

TEST(EditModel, ReplacingWithinTheLimitIsAllowedWhenTheTextDoesNotGrow) {
    EditModel m = model_with("abcd", 0, 4);
    m.set_limit(2);  // already above the limit
    EXPECT_EQ(m.replace_selection("xy"), Change::Changed);
    EXPECT_EQ(all_text(m), "xy");
}

TEST(EditModelUndo, TypingIsUndoneWordByWord) {
    EditModel m;
    type(m, "Hallo Welt");
    EXPECT_EQ(m.history().step_count(), 2u);
    m.undo();
    EXPECT_EQ(all_text(m), "Hallo ");
    EXPECT_EQ(m.selection(), (Selection{6, 6}));
    m.undo();
    EXPECT_EQ(all_text(m), "");
    EXPECT_FALSE(m.can_undo());
    EXPECT_EQ(m.undo(), Change::None);
}

TEST(EditModelUndo, MovingTheCursorStartsANewStep) {
    EditModel m;
    type(m, "abc");
    m.select(1, 1);
    m.select(3, 3);
    type(m, "d");
    m.undo();
    EXPECT_EQ(all_text(m), "abc");
}

TEST(EditModelUndo, RunsOfBackspaceAndDeleteAreOneStepEach) {
    EditModel m = model_with("0123456789", 5, 5);
    m.backspace();
    m.backspace();
    m.delete_forward();
    m.delete_forward();
    EXPECT_EQ(all_text(m), "012789");
    m.undo();
    EXPECT_EQ(all_text(m), "01256789");
    m.undo();
    EXPECT_EQ(all_text(m), "0123456789");
    EXPECT_EQ(m.selection(), (Selection{5, 5}));
}

TEST(EditModelUndo, OvertypedWordComesBackWhole) {
    EditModel m = model_with("abcdef", 1, 1);
    m.set_overtype(true);
    type(m, "XYZ");
    EXPECT_EQ(all_text(m), "aXYZef");
    m.undo();
    EXPECT_EQ(all_text(m), "abcdef");
}

TEST(EditModelUndo, EachCommandIsOneStepAndRestoresTheSelection) {
    EditModel m = model_with("eins zwei eins", 0, 4);
    m.replace_selection("drei");  // paste or insert
    m.replace_all("eins", "vier", 0, 100, false);
    m.select(0, 4);
    m.delete_selection();  // cut or clear
    EXPECT_EQ(all_text(m), " zwei vier");
    m.undo();
    EXPECT_EQ(all_text(m), "drei zwei vier");
    EXPECT_EQ(m.selection(), (Selection{0, 4}));
    m.undo();
    EXPECT_EQ(all_text(m), "drei zwei eins");
    m.undo();
    EXPECT_EQ(all_text(m), "eins zwei eins");
    EXPECT_EQ(m.selection(), (Selection{0, 4}));
    EXPECT_FALSE(m.can_undo());
}

TEST(EditModelUndo, TypingAfterACommandDoesNotJoinIt) {
    EditModel m;
    m.replace_selection("abc");
    type(m, "d");
    m.undo();
    EXPECT_EQ(all_text(m), "abc");
}

TEST(EditModelUndo, ResetEmptiesTheHistory) {
    EditModel m;
    type(m, "a b c");
    m.reset_undo();
    EXPECT_FALSE(m.can_undo());
    type(m, "d");
    m.undo();
    EXPECT_EQ(all_text(m), "a b c");
}

TEST(EditModelUndo, HistoryKeepsTheNewestStepsWithinItsBudget) {
    EditModel m;
    m.set_limit(1 << 20);
    const std::string block(100 * 1024, 'x');
    for (int i = 0; i < 8; ++i) {
        m.select(m.text().size(), m.text().size());
        m.replace_selection(block);
    }
    EXPECT_LT(m.history().step_count(), 8u);
    while (m.can_undo()) m.undo();
    EXPECT_GT(m.text().size(), 0u);  // the oldest steps were let go
}

TEST(EditModelSearch, ReplaceAllPutsTheCursorBehindTheLastReplacement) {
    EditModel m = model_with("a-a-a-b", 0, 0);
    std::size_t matches = 0;
    EXPECT_EQ(m.replace_all("A", "xy", 1, 100, false, &matches), Change::Changed);
    EXPECT_EQ(matches, 2u);
    EXPECT_EQ(all_text(m), "a-xy-xy-b");
    EXPECT_EQ(m.selection(), (Selection{7, 7}));
    EXPECT_EQ(m.replace_all("q", "z", 0, 100, false, &matches), Change::None);
    EXPECT_EQ(matches, 0u);
}

}  // namespace
}  // namespace pm::mle
