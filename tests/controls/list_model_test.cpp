// List box items: insertion, removal and the selection that follows them, stepping and scrolling.
#include "pm/controls/list_model.h"

#include <gtest/gtest.h>

namespace {

using pm::ListModel;

// Tests the list's data without any window: a list is filled in the given order, since index -1
// appends, then changed, and its indexes are compared. The selection is tied to an item, not to a
// number, and the top item depends on the number of rows passed with each call.
ListModel with(std::initializer_list<const char*> items) {
    ListModel m;
    for (const char* item : items) m.insert(-1, item);
    return m;
}

TEST(ListModel, InsertsAtAnIndexAtTheEndAndInOrder) {
    ListModel m = with({"b", "d"});
    EXPECT_EQ(m.insert(1, "c"), 1);
    // An index past the end appends, here behind "b", "c", "d".
    EXPECT_EQ(m.insert(99, "e"), 3);
    EXPECT_EQ(m.insert_sorted("A"), 0);
    EXPECT_EQ(m.insert_sorted("C"), 3);  // ignoring case, after the equal "c"
    std::string all;
    for (int i = 0; i < m.count(); ++i) all += m.item(i);
    EXPECT_EQ(all, "AbcCde");
}

TEST(ListModel, TheSelectionFollowsInsertionAndRemoval) {
    ListModel m = with({"a", "b", "c"});
    m.select(1);
    m.insert(0, "x");
    EXPECT_EQ(m.selected(), 2);
    m.erase(0);
    EXPECT_EQ(m.selected(), 1);
    // Erasing the selected item leaves nothing selected; no neighbour takes over.
    m.erase(1);
    EXPECT_EQ(m.selected(), ListModel::kNone);
    m.select(1);
    m.clear();
    EXPECT_EQ(m.selected(), ListModel::kNone);
    EXPECT_EQ(m.count(), 0);
}

TEST(ListModel, StepsStayWithinTheList) {
    ListModel m = with({"a", "b", "c", "d", "e"});
    struct Case {
        int selected, delta, expected;
    };
    // With nothing selected, steps count from item 0, so 1 leads to item 1 and -1 stays at 0.
    const Case cases[] = {{ListModel::kNone, 1, 1},
                          {ListModel::kNone, -1, 0},
                          {0, -1, 0},
                          {4, 1, 4},
                          {1, 3, 4},
                          {3, -10, 0},
                          {2, 100, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " by " << c.delta);
        m.select(c.selected);
        EXPECT_EQ(m.step(c.delta), c.expected);
    }
    EXPECT_EQ(ListModel().step(1), ListModel::kNone);
}

TEST(ListModel, AnInitialFindsTheNextItemGoingRound) {
    ListModel m = with({"Anna", "bert", "Berta", "Carl"});
    EXPECT_EQ(m.find_initial('b'), 1);
    m.select(1);
    EXPECT_EQ(m.find_initial('B'), 2);
    m.select(2);
    // The search starts behind item 2, passes "Carl" and "Anna" and ends at "bert".
    EXPECT_EQ(m.find_initial('b'), 1);
    EXPECT_EQ(m.find_initial('z'), ListModel::kNone);
}

TEST(ListModel, ScrollingKeepsTheWindowFilled) {
    ListModel m = with({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    m.set_top(8, 4);
    EXPECT_EQ(m.top(), 6);
    m.set_top(-3, 4);
    EXPECT_EQ(m.top(), 0);
    // Scrolls just far enough: item 5 becomes the last of four rows, 5 - 4 + 1 = 2. Item 1 then
    // lies above the window and becomes its top.
    m.show(5, 4);
    EXPECT_EQ(m.top(), 2);
    m.show(1, 4);
    EXPECT_EQ(m.top(), 1);
}

}  // namespace
