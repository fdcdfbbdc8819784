// The executable's own menu and accelerator table, as linked in, read by the parsers.
#include <gtest/gtest.h>

#include "pm/core/resources.h"
#include "pm/menu/accelerator_table.h"
#include "pm/menu/menu_template.h"
#include "tests/menu/template_bytes.h"

namespace {

// Compares depth first. The size check must come before the loop, which indexes both lists; its
// ASSERT leaves only the current call, so the outer levels go on. The traces pile up with the
// recursion, and a failure therefore shows the ids on the path down to the item.
void expect_same_tree(const std::vector<pm::MenuTemplateItem>& got,
                      const std::vector<test_bytes::Item>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(got[i].style, want[i].style);
        EXPECT_EQ(got[i].attribute, want[i].attribute);
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(got[i].text, want[i].text);
        expect_same_tree(got[i].submenu, want[i].submenu);
    }
}

// The byte size is checked before parsing, so a resource that differs in length is reported as
// such even if it parses.
TEST(StoredResources, MenuTenIsTheEditorMenu) {
    const auto bytes = pm::find_resource(pm::RT_MENU, 10);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 634u);
    const auto items = pm::parse_menu_template(*bytes);
    ASSERT_TRUE(items);
    expect_same_tree(*items, test_bytes::editor_menu());
}

// The entries are compared by position and not as a set, because the first match wins in a lookup
// and the order is thus part of the table's meaning.
TEST(StoredResources, AcceleratorTableTenIsTheEditorTable) {
    const auto bytes = pm::find_resource(pm::RT_ACCELTABLE, 10);
    ASSERT_TRUE(bytes);
    const auto table = pm::AcceleratorTable::parse(*bytes);
    ASSERT_TRUE(table);
    const auto want = test_bytes::editor_accelerators();
    ASSERT_EQ(table->entries().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(table->entries()[i], (pm::Accelerator{want[i].flags, want[i].key, want[i].command})) << i;
}

}  // namespace
