// The stored accelerator table: its 14 entries in stored order.
#include "platform/window.h"
#include "resources/ids.h"
#include "tests/resources/stored_bytes.h"

namespace {

// Reads the stored table as 16-bit words: a 4-byte header, then 6-byte entries of flags, key and
// command. One test compares the entries with a literal list, where order counts; the other looks
// only at the flags and scans to the end of the resource.
struct Entry {
    std::uint16_t flags, key, command;
};

TEST(StoredAccelerators, HeaderAndEntriesInStoredOrder) {
    const Entry expected[] = {
        {0x0002, VK_F3, IDM_EXIT},     {0x0022, VK_BACKSPACE, IDM_UNDO}, {0x000A, VK_DELETE, IDM_CUT},
        {0x0012, VK_INSERT, IDM_COPY}, {0x000A, VK_INSERT, IDM_PASTE},   {0x0002, VK_DELETE, IDM_CLEAR},
        {0x0011, 'f', IDM_FIND},       {0x0011, 'v', IDM_FINDNEXT},      {0x0011, 'r', IDM_REPLACE},
        {0x0011, 'g', IDM_GOTOLINE},   {0x0011, 'n', IDM_NEW},           {0x0011, 'o', IDM_OPEN},
        {0x0011, 's', IDM_SAVE},       {0x0011, 'a', IDM_SAVEAS},
    };
    auto b = resource(pm::RT_ACCELTABLE, ID_MAINWND);
    // 4 header bytes and 14 entries of 6 give 88. The assertion stops the test before a shorter
    // resource is indexed.
    ASSERT_EQ(b.size(), 88u);
    EXPECT_EQ(u16_at(b, 0), 14);
    EXPECT_EQ(u16_at(b, 2), 850);
    for (std::size_t i = 0; i < 14; ++i) {
        // Entry 0 lies at 4 and entry 13 at 82, whose command ends at byte 88.
        std::size_t at = 4 + 6 * i;
        EXPECT_EQ(u16_at(b, at), expected[i].flags) << "entry " << i + 1;
        EXPECT_EQ(u16_at(b, at + 2), expected[i].key) << "entry " << i + 1;
        EXPECT_EQ(u16_at(b, at + 4), expected[i].command) << "entry " << i + 1;
    }
}

TEST(StoredAccelerators, NoEntryRaisesASystemCommandOrHelp) {
    auto b = resource(pm::RT_ACCELTABLE, ID_MAINWND);
    for (std::size_t at = 4; at + 6 <= b.size(); at += 6)
        EXPECT_EQ(u16_at(b, at) & (AF_SCANCODE | AF_LONEKEY | AF_SYSCOMMAND | AF_HELP), 0)
            << "entry at " << at;
}

}  // namespace
