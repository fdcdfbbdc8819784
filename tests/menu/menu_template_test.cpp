// The menu template parser: the editor's menu in its stored form, and malformed templates.
#include "pm/menu/menu_template.h"

#include <gtest/gtest.h>

#include "tests/menu/template_bytes.h"

namespace {

using test_bytes::editor_menu;
using test_bytes::menu_template;

// Reads 32 bits, low byte first; four bytes must exist from `at` on. The top byte is widened to
// unsigned before the shift, since as an int a value from 0x80 up would reach the sign bit.
std::uint32_t stored_length(const std::vector<std::uint8_t>& bytes, std::size_t at = 0) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t(bytes[at + 3]) << 24);
}

// The sizes add up: the header has 10 bytes, and each bar item has 6, its text with NUL and its
// submenu. That is 10 + (6 + 7 + 143) + (6 + 11 + 282) + (6 + 7 + 156) = 634.
TEST(MenuTemplate, EditorMenuHasTheStoredSizes) {
    EXPECT_EQ(menu_template(editor_menu()).size(), 634u);
    EXPECT_EQ(menu_template(test_bytes::file_menu()).size(), 143u);
    EXPECT_EQ(menu_template(test_bytes::edit_menu()).size(), 282u);
    EXPECT_EQ(menu_template(test_bytes::help_menu()).size(), 156u);
}

// Checks the bar first, then picks entries with something special: a shortcut after a tab, a
// separator, and characters beyond ASCII.
TEST(MenuTemplate, ParsesTheEditorMenuTree) {
    const auto bytes = menu_template(editor_menu());
    const auto items = pm::parse_menu_template(bytes);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    const struct {
        USHORT id;
        const char* text;
        std::size_t count;
    } bar[] = {{100, "~Datei", 7}, {200, "~Editieren", 12}, {300, "~Hilfe", 6}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& item = (*items)[i];
        EXPECT_EQ(item.id, bar[i].id);
        EXPECT_EQ(item.style, MIS_TEXT | MIS_SUBMENU);
        EXPECT_EQ(item.text, bar[i].text);
        EXPECT_EQ(item.submenu.size(), bar[i].count);
    }
    const auto& edit = (*items)[1].submenu;
    EXPECT_EQ(edit[0].text, "~Widerrufen\tAlt+Rücktaste");
    EXPECT_EQ(edit[0].id, 201);
    EXPECT_EQ(edit[1].style, MIS_SEPARATOR);
    EXPECT_EQ(edit[1].attribute, MIA_DISABLED);
    EXPECT_EQ(edit[1].id, 0xFFFF);
    EXPECT_TRUE(edit[1].text.empty());
    EXPECT_EQ(edit[4].text, "~Einfügen\tUmschalt+Einfg");
    EXPECT_EQ(edit[4].text[5], '\x81');  // ü as one byte of code page 850
    const auto& help = (*items)[2].submenu;
    // The help items are stored in this order, not by number, and the parser has to keep it.
    // 0xFFFF is the separator.
    const USHORT help_ids[] = {304, 302, 301, 303, 0xFFFF, 305};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(help[i].id, help_ids[i]);
    // The literal is split because the "f" would otherwise count as a hex digit of \x99.
    EXPECT_EQ((*items)[0].submenu[1].text,
              "~\x99"
              "ffnen...\tStrg+O");
}

// A submenu's length starts at its own header and leaves out the item that holds it.
TEST(MenuTemplate, NestedLengthsCountTheirOwnTemplates) {
    const auto bytes = menu_template(editor_menu());
    EXPECT_EQ(stored_length(bytes), 634u);
    // The "~Datei" template follows its item: header 10 bytes, item 6 + "~Datei" and NUL.
    EXPECT_EQ(stored_length(bytes, 10 + 6 + 7), 143u);
}

// Goes through each prefix from no bytes to one short of the whole, so the cut falls inside
// headers, items, texts and nested templates in turn. The span passes just n bytes, so the parser
// has to stop by its size.
TEST(MenuTemplate, EveryTruncationIsRefused) {
    const auto bytes = menu_template(editor_menu());
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(pm::parse_menu_template(std::span(bytes.data(), n))) << "prefix of " << n;
}

// Damages a copy of a small template at one place.
struct Damage {
    // `what` names the case in a failure message; `at` is the offset of the byte that `value`
    // replaces.
    const char* what;
    std::size_t at;
    std::uint8_t value;
};

// The small template has 24 bytes: header 0 to 9, the item "A" 10 to 17 with its NUL at 17, and
// the separator 18 to 23. Without that NUL the text runs on into the separator, and too little is
// left for a second item.
TEST(MenuTemplate, MalformedHeadersAndItemsAreRefused) {
    const auto good = menu_template({test_bytes::command(1, "A"), test_bytes::separator()});
    // The undamaged form must pass first, so that each refusal below comes from the one changed
    // byte.
    ASSERT_TRUE(pm::parse_menu_template(good));
    const Damage cases[] = {
        {"length too small", 0, 9},
        {"length beyond the bytes", 0, static_cast<std::uint8_t>(good.size() + 1)},
        {"length short of the items", 0, static_cast<std::uint8_t>(good.size() - 1)},
        {"code page not 850", 4, 0x53},
        {"header word not 4", 6, 5},
        {"one item more than stored", 8, 3},
        {"text without its NUL", 17, 'B'},
    };
    for (const Damage& d : cases) {
        auto bytes = good;
        bytes[d.at] = d.value;
        EXPECT_FALSE(pm::parse_menu_template(bytes)) << d.what;
    }
}

// The stored length still says 18 while 19 bytes are given, so the two have to be equal and not
// merely fit.
TEST(MenuTemplate, TrailingBytesAreRefused) {
    auto bytes = menu_template({test_bytes::command(1, "A")});
    bytes.push_back(0);
    EXPECT_FALSE(pm::parse_menu_template(bytes));
}

TEST(MenuTemplate, SubmenuLongerThanItsParentIsRefused) {
    auto bytes = menu_template({test_bytes::submenu(1, "A", {test_bytes::command(2, "B")})});
    bytes[0] = static_cast<std::uint8_t>(bytes[0] - 1);  // the outer length no longer covers the inner
    EXPECT_FALSE(pm::parse_menu_template(bytes));
}

// Twenty submenus around one command, all with correct lengths, so depth is the only ground for
// refusal. The parser's limit must still leave room for the editor's own menu, which nests one
// level.
TEST(MenuTemplate, DeepNestingIsRefused) {
    std::vector<test_bytes::Item> items{test_bytes::command(1, "x")};
    for (int depth = 0; depth < 20; ++depth) items = {test_bytes::submenu(1, "s", items)};
    EXPECT_FALSE(pm::parse_menu_template(menu_template(items)));
}

// A bare header of 10 bytes is valid. The result holds an empty list, which callers must tell
// apart from a refusal.
TEST(MenuTemplate, EmptyTemplateHasNoItems) {
    const auto items = pm::parse_menu_template(menu_template({}));
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->empty());
}

}  // namespace
