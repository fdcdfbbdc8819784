// A help instance: the help table, the help library and the help window of one application.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pm/core/window.h"
#include "pm/formats/help_library.h"
#include "pm/helpmgr/help_tables.h"

namespace pm::help {

// What the help window shows: a panel of the library, the index, or the help for help.
struct PanelRef {
    enum class Kind : std::uint8_t { Library, Index, HelpForHelp };
    Kind kind = Kind::Library;
    std::uint16_t number = 0;
    bool operator==(const PanelRef&) const = default;
};

// Where the reader stood in a panel: its first line shown and the selected link.
struct ViewPosition {
    int top = 0;
    int selected = -1;
};

struct HistoryEntry {
    PanelRef panel;
    ViewPosition position;
};

struct HelpInstance final : WindowData {
    std::string window_title;  // code page 850
    std::vector<HelpTableEntry> table;
    std::optional<HelpLibrary> library;  // none when it could not be opened
    HWND frame = 0;                      // the associated application frame
    HWND help_frame = 0;                 // the help window, while it is open
    std::vector<HistoryEntry> history;   // panels shown, the current one last
};

HelpInstance* find_instance(HWND instance);

// Shows a panel in the help window, opening the window when needed. A panel the library
// lacks is reported to the application with HM_ERROR.
void show_panel(HWND instance, PanelRef panel);
// Back to the panel shown before the current one, where the reader left it; false when there
// is none.
bool show_previous_panel(HWND instance);
void close_help_window(HWND instance);

// For tests: makes the next WinCreateHelpInstance fail (a help manager that is unavailable), and
// looks for help libraries in one directory instead of searching for them. Each holds for the
// running window system, or when called before WinInitialize for the next run.
void refuse_next_instance_for_testing();
void use_library_directory_for_testing(std::filesystem::path directory);

}  // namespace pm::help
