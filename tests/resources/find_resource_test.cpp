// Looking resources up by type and id.
#include <gtest/gtest.h>

#include "pm/core/resources.h"
#include "resources/ids.h"
#include "tests/support/test_platform.h"

namespace {

// Looks resources up by type and id, first in the program's own container and then in one built by
// hand. Both keys must match, and a miss is an empty optional. The container is shared by the
// whole process, so tests that replace it use a fixture that puts the program's back.
struct Expected {
    std::uint16_t type, id;
    std::size_t size;
};

TEST(FindResource, FindsEveryResourceWithItsStoredSize) {
    const Expected table[] = {
        {pm::RT_MENU, ID_MAINWND, 634},     {pm::RT_ACCELTABLE, ID_MAINWND, 88},
        {pm::RT_DIALOG, IDD_ABOUT, 320},    {pm::RT_DIALOG, IDD_FIND, 265},
        {pm::RT_DIALOG, IDD_REPLACE, 436},  {pm::RT_DIALOG, IDD_GOTOLINE, 211},
        {pm::RT_HELPTABLE, ID_MAINWND, 10}, {pm::RT_HELPSUBTABLE, ID_MAINWND, 88},
        {pm::RT_POINTER, ID_MAINWND, 874},
    };
    for (const Expected& e : table) {
        auto found = pm::find_resource(e.type, e.id);
        // The assertion comes before the optional is dereferenced.
        ASSERT_TRUE(found.has_value()) << "type " << e.type << " id " << e.id;
        EXPECT_EQ(found->size(), e.size) << "type " << e.type << " id " << e.id;
    }
}

// ID_MAINWND exists under other types but not as a dialog, and IDD_ABOUT is no pointer, so a match
// on one key alone is not enough. The sizes in this table are unused.
TEST(FindResource, AnswersNothingForAnotherTypeOrId) {
    const Expected table[] = {
        {pm::RT_MENU, 11, 0},
        {pm::RT_DIALOG, ID_MAINWND, 0},
        {pm::RT_DIALOG, 401, 0},
        {pm::RT_POINTER, IDD_ABOUT, 0},
        {0, 0, 0},
    };
    for (const Expected& e : table)
        EXPECT_FALSE(pm::find_resource(e.type, e.id).has_value()) << "type " << e.type << " id " << e.id;
}

TEST(FindResource, GivesTheSameBytesEveryTime) {
    auto first = pm::find_resource(pm::RT_MENU, ID_MAINWND);
    auto second = pm::find_resource(pm::RT_MENU, ID_MAINWND);
    ASSERT_TRUE(first && second);
    // This compares addresses, not contents: a second lookup must give the same storage, not a
    // fresh copy.
    EXPECT_EQ(first->data(), second->data());
}

// Hands a container over in place of the program's, and the program's back at the end.
class HandedOverContainer : public ::testing::Test {
protected:
    // The destructor runs even after a failed assertion, so later tests find the program's
    // resources again.
    ~HandedOverContainer() override { test_support::install_test_platform(); }
};

TEST_F(HandedOverContainer, OnlyItsResourcesAreFound) {
    // "MXRS", one entry: type 3, id 7, at offset 20, 2 bytes long; then the bytes.
    const std::uint8_t container[] = {'M', 'X', 'R', 'S', 1, 0, 0, 0, 3, 0,   7,
                                      0,   20,  0,   0,   0, 2, 0, 0, 0, 'a', 'b'};
    pm::set_resources(container);
    const auto found = pm::find_resource(pm::RT_MENU, 7);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(std::string(found->begin(), found->end()), "ab");
    // The program's own menu must be gone, which shows that the new container replaces the old one
    // instead of adding to it.
    EXPECT_FALSE(pm::find_resource(pm::RT_MENU, ID_MAINWND).has_value());
}

TEST_F(HandedOverContainer, NoneHandedOverFindsNothing) {
    // An empty container is allowed and makes a lookup miss.
    pm::set_resources({});
    EXPECT_FALSE(pm::find_resource(pm::RT_MENU, ID_MAINWND).has_value());
}

}  // namespace
