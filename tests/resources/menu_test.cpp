// The stored menu template: nested templates, their sizes and offsets, every item and text.
#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/ids.h"
#include "tests/resources/stored_bytes.h"

namespace {

// Parses the stored menu into a tree and compares the tree with literal item lists. stored_menu
// reads the bar at offset 0, and read_template calls itself for each item that has a submenu, so
// the whole resource is walked in one pass. Offsets and declared lengths are kept in the tree for
// the layout test; the other tests compare items through expect_items. Each test parses the
// resource afresh, so they share no state and can run in any order.
struct Item {
    std::uint16_t style, attribute, id;
    std::string text;  // code page 850; empty for a separator
};

// Offsets count from the start of the resource, not from the parent. Submenus are kept in the
// order of the items that own them, without entries for plain items, so index 1 is the second
// submenu and not the submenu of item 1.
struct Template {
    std::size_t offset = 0;
    std::uint32_t length = 0;
    std::vector<Item> items;
    std::vector<Template> submenus;
};

// Reads a template at `at` the way the menu loads it; returns the offset after it.
std::size_t read_template(std::span<const std::uint8_t> b, std::size_t at, Template& t) {
    t.offset = at;
    // The length includes the nested templates, so it can be checked only after the items have
    // been read.
    t.length = u32_at(b, at);
    EXPECT_EQ(u16_at(b, at + 4), 850) << "code page at " << at;
    EXPECT_EQ(u16_at(b, at + 6), 4) << "header word at " << at;
    std::uint16_t count = u16_at(b, at + 8);
    // A 4-byte length and three words form the 10-byte header.
    std::size_t p = at + 10;
    for (std::uint16_t i = 0; i < count; ++i) {
        Item item{u16_at(b, p), u16_at(b, p + 2), u16_at(b, p + 4), {}};
        p += 6;
        // An item without MIS_TEXT, such as a separator, has no text bytes at all, not even a NUL.
        // Reading one would put the later items out of step.
        if (item.style & MIS_TEXT) {
            item.text = text_at(b, p);
            p += item.text.size() + 1;
        }
        t.items.push_back(item);
        // The submenu follows its item's text directly, and the returned offset is where the
        // parent's next item begins. The reference to the new element stays valid because the
        // nested call adds only to that element's own lists.
        if (item.style & MIS_SUBMENU) {
            t.submenus.emplace_back();
            p = read_template(b, p, t.submenus.back());
        }
    }
    // A wrong length or a misread item shows up here, at the innermost template it affects.
    EXPECT_EQ(p - at, t.length) << "template at " << at;
    return p;
}

Template stored_menu() {
    Template bar;
    auto b = resource(pm::RT_MENU, ID_MAINWND);
    // The bar must use up the whole resource, so no bytes may follow it.
    EXPECT_EQ(read_template(b, 0, bar), b.size());
    return bar;
}

constexpr std::uint16_t kText = MIS_TEXT, kSubmenu = MIS_TEXT | MIS_SUBMENU;
// Separators share the id 0xFFFF, so they cannot be told apart by it; position alone identifies
// them.
const Item kSeparator{MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, ""};

void expect_items(const std::vector<Item>& actual, const std::vector<Item>& expected, const char* menu) {
    // The assertion guards the indexing below. It leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(actual.size(), expected.size()) << menu;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].style, expected[i].style) << menu << " item " << i;
        EXPECT_EQ(actual[i].attribute, expected[i].attribute) << menu << " item " << i;
        EXPECT_EQ(actual[i].id, expected[i].id) << menu << " item " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << menu << " item " << i;
    }
}

TEST(StoredMenu, TemplatesHaveTheirSizesAndOffsets) {
    Template bar = stored_menu();
    EXPECT_EQ(bar.length, 634u);
    ASSERT_EQ(bar.submenus.size(), 3u);
    // The bar's header and "~Datei" with its item take 10 + 6 + 7 = 23 bytes. The first submenu
    // ends at 166, and 6 + 11 bytes for "~Editieren" lead to 183. That one ends at 465, and 13
    // more bytes give 478.
    const std::pair<std::size_t, std::uint32_t> expected[] = {{23, 143}, {183, 282}, {478, 156}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.submenus[i].offset, expected[i].first) << "submenu " << i;
        EXPECT_EQ(bar.submenus[i].length, expected[i].second) << "submenu " << i;
        // Submenus go one level deep.
        EXPECT_TRUE(bar.submenus[i].submenus.empty());
    }
}

TEST(StoredMenu, MenuBarHasThreeSubmenus) {
    expect_items(stored_menu().items,
                 {{kSubmenu, 0, IDM_FILE, "~Datei"},
                  {kSubmenu, 0, IDM_EDIT, "~Editieren"},
                  {kSubmenu, 0, IDM_HELP, "~Hilfe"}},
                 "menu bar");
}

TEST(StoredMenu, FileSubmenuItems) {
    // The header's 10 bytes, seven items of 6 and 91 bytes of text make up the 143 bytes of this
    // submenu. The literal is split after \x99 because the following "ff" would count as
    // hexadecimal digits of the escape.
    expect_items(stored_menu().submenus.at(0).items,
                 {
                     {kText, 0, IDM_NEW, "~Neu...\tStrg+N"},
                     {kText, 0, IDM_OPEN,
                      "~\x99"
                      "ffnen...\tStrg+O"},
                     kSeparator,
                     {kText, 0, IDM_SAVE, "~Sichern\tStrg+S"},
                     {kText, 0, IDM_SAVEAS, "Sichern ~unter...\tStrg+A"},
                     kSeparator,
                     {kText, 0, IDM_EXIT, "~Verlassen...\tF3"},
                 },
                 "~Datei");
}

TEST(StoredMenu, EditSubmenuItems) {
    // The parsed tree is a temporary that lives until the call ends, so passing a reference into
    // it works. Here too a "c" after an escape forces a split literal.
    expect_items(stored_menu().submenus.at(1).items,
                 {
                     {kText, 0, IDM_UNDO,
                      "~Widerrufen\tAlt+R\x81"
                      "cktaste"},
                     kSeparator,
                     {kText, 0, IDM_CUT, "~Ausschneiden\tUmschalt+Entf"},
                     {kText, 0, IDM_COPY, "~Kopieren\tStrg+Einfg"},
                     {kText, 0, IDM_PASTE, "~Einf\x81gen\tUmschalt+Einfg"},
                     {kText, 0, IDM_CLEAR, "~L\x94schen\tEntf"},
                     kSeparator,
                     {kText, 0, IDM_FIND, "~Suchen...\tStrg+F"},
                     {kText, 0, IDM_FINDNEXT,
                      "Suche ~N\x84"
                      "chsten\tStrg+V"},
                     {kText, 0, IDM_REPLACE, "~Ersetzen...\tStrg+R"},
                     kSeparator,
                     {kText, 0, IDM_GOTOLINE, "~Gehe zu Zeile...\tStrg+G"},
                 },
                 "~Editieren");
}

TEST(StoredMenu, HelpSubmenuItems) {
    // These texts have no tab and so name no shortcut.
    expect_items(stored_menu().submenus.at(2).items,
                 {
                     {kText, 0, IDM_HELPINDEX, "Hilfe~index..."},
                     {kText, 0, IDM_HELPEXTENDED, "~Erweiterte Hilfe..."},
                     {kText, 0, IDM_HELPFORHELP, "Hilfe f\x81r ~Hilfefunktionen..."},
                     {kText, 0, IDM_HELPKEYS, "Hilfe f\x81r ~Tasten..."},
                     kSeparator,
                     {kText, 0, IDM_ABOUT, "~Produktinformation..."},
                 },
                 "~Hilfe");
}

}  // namespace
