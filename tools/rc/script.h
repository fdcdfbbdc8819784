// What a resource script describes, before it is checked and stored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"

namespace rc {

struct MenuItem {
    std::uint16_t style = 0;
    std::uint16_t attribute = 0;
    std::uint16_t id = 0;
    bool has_text = false;
    std::string text;  // code page 850
    bool is_submenu = false;
    std::vector<MenuItem> submenu;  // the items of a submenu item
    Location where;
};

struct Menu {
    std::uint16_t id = 0;
    std::vector<MenuItem> items;
    Location where;
};

struct AccelEntry {
    std::uint16_t flags = 0;
    std::uint16_t key = 0;
    std::uint16_t command = 0;
    Location where;
};

struct AccelTable {
    std::uint16_t id = 0;
    std::vector<AccelEntry> entries;
    Location where;
};

// A control's text is either bytes or a reference to a resource (the icon of a static).
struct DialogItem {
    std::uint16_t class_number = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint16_t id = 0;
    std::string text;  // code page 850
    bool is_resource_reference = false;
    std::uint16_t resource_id = 0;
    Location where;
};

struct Dialog {
    std::uint16_t id = 0;
    DialogItem frame;               // its text is the title
    std::uint32_t frame_flags = 0;  // the frame's control data
    std::vector<DialogItem> controls;
    std::uint16_t declared_size = 0;  // the size the template must come to
    Location where;
};

struct HelpWindow {
    std::uint16_t window_id = 0;
    std::uint16_t subtable_id = 0;
    std::uint16_t extended_panel = 0;
    Location where;
};

struct HelpTable {
    std::uint16_t id = 0;
    std::vector<HelpWindow> windows;
    Location where;
};

struct HelpRow {
    std::uint16_t item = 0;
    std::uint16_t panel = 0;
    Location where;
};

struct HelpSubtable {
    std::uint16_t id = 0;
    std::vector<HelpRow> rows;
    Location where;
};

struct Icon {
    std::uint16_t id = 0;
    std::filesystem::path picture;
    std::uint16_t hotspot_x = 0, hotspot_y = 0;
    Location where;
};

struct Script {
    std::vector<Menu> menus;
    std::vector<AccelTable> accel_tables;
    std::vector<Dialog> dialogs;
    std::vector<HelpTable> help_tables;
    std::vector<HelpSubtable> help_subtables;
    std::vector<Icon> icons;
};

}  // namespace rc
