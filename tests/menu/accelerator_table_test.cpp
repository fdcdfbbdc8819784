// The accelerator table: its stored form and the keys that match its entries.
#include "pm/menu/accelerator_table.h"

#include <gtest/gtest.h>

#include "tests/menu/template_bytes.h"

namespace {

// EXPECT is used because ASSERT returns without a value and so can't stand in a function that
// returns one.
pm::AcceleratorTable editor_table() {
    const auto bytes = test_bytes::accelerator_table(test_bytes::editor_accelerators());
    auto table = pm::AcceleratorTable::parse(bytes);
    EXPECT_TRUE(table);
    // After a failed parse an empty table goes back, so the caller's lookups fail as ordinary
    // expectations instead of reading an empty optional.
    return table ? *table : pm::AcceleratorTable{};
}

// The values stand in the order flags, character, virtual key, scan code. The cast is needed
// because "|" yields an int, which braces refuse to narrow.
pm::KeyStroke vkey(USHORT vk, USHORT modifiers = 0) {
    return {USHORT(KC_VIRTUALKEY | modifiers), 0, vk, 0};
}
// `more` adds further flags to Ctrl, such as Shift, Alt or key-up. The virtual key stays 0 even
// when KC_VIRTUALKEY is among them.
pm::KeyStroke ctrl_char(USHORT ch, USHORT more = 0) {
    return {USHORT(KC_CHAR | KC_CTRL | more), ch, 0, 0};
}

// Turns a missing entry into -1, which is no command of these tables, so that hits and misses
// compare in the same way.
int command_of(const pm::AcceleratorTable& table, const pm::KeyStroke& key) {
    const pm::Accelerator* entry = table.find(key);
    return entry ? entry->command : -1;
}

// 2 bytes of count, 2 of code page and 14 entries of three 16-bit words: 4 + 14 * 6 = 88.
TEST(AcceleratorTable, StoredFormIs88BytesOf14Entries) {
    const auto bytes = test_bytes::accelerator_table(test_bytes::editor_accelerators());
    EXPECT_EQ(bytes.size(), 88u);
    const auto table = pm::AcceleratorTable::parse(bytes);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->entries().size(), 14u);
    // Plain numbers pin the stored values apart from the constants that built them: entry 1 is
    // Alt+Backspace, entry 7 is Ctrl with 'v' (0x76).
    EXPECT_EQ(table->entries()[1], (pm::Accelerator{0x0022, 0x05, 201}));
    EXPECT_EQ(table->entries()[7], (pm::Accelerator{0x0011, 0x76, 207}));
}

// Each form has one flaw: a byte missing, a byte too many, code page 851 (0x0353) for 850
// (0x0352), or a count of 15, which would need 94 bytes where 88 are stored. The last is a single
// byte of value 14, too short even for the count.
TEST(AcceleratorTable, MalformedFormsAreRefused) {
    const auto good = test_bytes::accelerator_table(test_bytes::editor_accelerators());
    auto shorter = good;
    shorter.pop_back();
    auto longer = good;
    longer.push_back(0);
    auto codepage = good;
    codepage[2] = 0x53;
    auto count = good;
    count[0] = 15;
    for (const auto& bytes : {shorter, longer, codepage, count, std::vector<std::uint8_t>{14}})
        EXPECT_FALSE(pm::AcceleratorTable::parse(bytes));
}

// Modifiers alone tell some entries apart: Del gives 205 and Shift+Del 202, so a match that
// ignored them would give the wrong command.
TEST(AcceleratorTable, EveryKeyOfTheEditorGivesItsCommand) {
    const auto table = editor_table();
    const struct {
        const char* key;
        pm::KeyStroke stroke;
        int command;
    } cases[] = {
        {"F3", vkey(VK_F3), 105},
        {"Alt+Backspace", vkey(VK_BACKSPACE, KC_ALT), 201},
        {"Shift+Del", vkey(VK_DELETE, KC_SHIFT), 202},
        {"Ctrl+Ins", vkey(VK_INSERT, KC_CTRL), 203},
        {"Shift+Ins", vkey(VK_INSERT, KC_SHIFT), 204},
        {"Del", vkey(VK_DELETE), 205},
        {"Ctrl+F", ctrl_char('f'), 206},
        {"Ctrl+V", ctrl_char('v'), 207},
        {"Ctrl+R", ctrl_char('r'), 208},
        {"Ctrl+G", ctrl_char('g'), 209},
        {"Ctrl+N", ctrl_char('n'), 101},
        {"Ctrl+O", ctrl_char('o'), 102},
        {"Ctrl+S", ctrl_char('s'), 103},
        {"Ctrl+A", ctrl_char('a'), 104},
    };
    for (const auto& c : cases) EXPECT_EQ(command_of(table, c.stroke), c.command) << c.key;
}

// Character entries are looser than virtual keys. 'F' finds the entry for 'f', with or without
// Shift, and the control code 0x16 stands for 'V' (0x56 - 0x40). A stroke that also carries
// KC_VIRTUALKEY is still matched by its character.
TEST(AcceleratorTable, CharacterKeysIgnoreCaseAndAcceptControlCodes) {
    const auto table = editor_table();
    EXPECT_EQ(command_of(table, ctrl_char('F')), 206);
    EXPECT_EQ(command_of(table, ctrl_char('F', KC_SHIFT)), 206);
    EXPECT_EQ(command_of(table, ctrl_char(0x16)), 207);  // Ctrl+V as the terminal's control code
    EXPECT_EQ(command_of(table, ctrl_char('v', KC_VIRTUALKEY)), 207);
}

// Modifiers of virtual keys must match exactly: Ctrl+Ins and Shift+Ins are both entries, yet
// Ctrl+Shift+Ins is none. A character entry with Ctrl needs Ctrl and refuses an added Alt. Key
// releases match nothing, or a command would come twice for each key.
TEST(AcceleratorTable, KeysOutsideTheTableMatchNothing) {
    const auto table = editor_table();
    const struct {
        const char* key;
        pm::KeyStroke stroke;
    } cases[] = {
        {"v alone", {KC_CHAR, 'v', 0, 0}},
        {"Alt+V", {KC_CHAR | KC_ALT, 'v', 0, 0}},
        {"Ctrl+Alt+V", ctrl_char('v', KC_ALT)},
        {"Ctrl+Del", vkey(VK_DELETE, KC_CTRL)},
        {"Shift+F3", vkey(VK_F3, KC_SHIFT)},
        {"Ins", vkey(VK_INSERT)},
        {"Ctrl+Shift+Ins", vkey(VK_INSERT, KC_CTRL | KC_SHIFT)},
        {"Backspace", vkey(VK_BACKSPACE)},
        {"Del released", vkey(VK_DELETE, KC_KEYUP)},
        {"Ctrl+F released", ctrl_char('f', KC_KEYUP)},
        {"Ctrl+H", ctrl_char('h')},
    };
    for (const auto& c : cases) EXPECT_EQ(command_of(table, c.stroke), -1) << c.key;
}

// The first parameter packs flags, repeat count and scan code, the second character and virtual
// key. The lookup at the end shows that the unpacked stroke works as Shift+Del.
TEST(AcceleratorTable, KeyStrokeIsReadFromCharMessageParameters) {
    const pm::KeyStroke key =
        pm::key_stroke_from(MPFROMSH2CH(KC_VIRTUALKEY | KC_SHIFT, 1, 0x53), MPFROM2SHORT(0, VK_DELETE));
    EXPECT_EQ(key.flags, KC_VIRTUALKEY | KC_SHIFT);
    EXPECT_EQ(key.vk, VK_DELETE);
    EXPECT_EQ(key.scancode, 0x53);
    EXPECT_EQ(command_of(editor_table(), key), 202);
}

// 'x' and 'X' are the same key to a character entry, so the order of the entries decides and
// command 2 is never reached. The scan code entry is found by the stroke's last field alone.
TEST(AcceleratorTable, FirstMatchingEntryWins) {
    const pm::AcceleratorTable table({{AF_CHAR, 'x', 1}, {AF_CHAR, 'X', 2}, {AF_SCANCODE, 0x2D, 3}});
    EXPECT_EQ(command_of(table, {KC_CHAR, 'X', 0, 0}), 1);
    EXPECT_EQ(command_of(table, {KC_SCANCODE, 0, 0, 0x2D}), 3);
}

}  // namespace
