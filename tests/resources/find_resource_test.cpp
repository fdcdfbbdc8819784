// Looking resources up by type and id.
#include <gtest/gtest.h>

#include "pm/core/resources.h"
#include "resources/ids.h"

namespace {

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
        ASSERT_TRUE(found.has_value()) << "type " << e.type << " id " << e.id;
        EXPECT_EQ(found->size(), e.size) << "type " << e.type << " id " << e.id;
    }
}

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
    EXPECT_EQ(first->data(), second->data());
}

}  // namespace
