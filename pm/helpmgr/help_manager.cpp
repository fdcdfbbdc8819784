// The help manager: help instances, their association with application frames, the requests
// of the help commands, F1 and the frame's help system commands, and the help window.
#include "platform/help_manager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "pm/core/state.h"
#include "pm/helpmgr/builtin_panels.h"
#include "pm/helpmgr/help_instance.h"
#include "pm/helpmgr/help_view.h"
#include "pm/helpmgr/library_search.h"

namespace pm::help {
namespace {

// Help requests arrive as HM_ messages to an instance window or through the frame hooks, become a
// PanelRef, and go to show_panel, which builds the panel, updates the history and displays it. The
// state is a HelpInstance kept as the data of an object window, so functions given that window's
// handle look it up there. An instance must be created before it can be associated, and
// associating it is what installs the hooks. A panel that cannot be found is reported to the
// client of the associated frame.
constexpr const char* kInstanceClass = "#HelpInstance";

// What tests set up for one run.
struct TestingSwitches : PartState {
    // Spent by the next WinCreateHelpInstance, so one setting refuses one call.
    bool refuse_next_instance = false;
    std::optional<std::filesystem::path> library_directory;
};

TestingSwitches& switches() {
    return part_state<TestingSwitches>();
}

// The help library: in the test's folder when a test chose one, else where the search finds it.
std::optional<std::filesystem::path> find_library(const std::string& name) {
    if (switches().library_directory) return *switches().library_directory / name;
    return find_library_file(name, this_program_places());
}

HWND client_of(HWND frame) {
    return WinWindowFromID(frame, FID_CLIENT);
}

// Reports a help error to the application: HM_ERROR with the code in the first parameter.
void report_error(const HelpInstance& instance, ULONG code) {
    // Before a frame is associated there is nobody to tell, and the error is dropped.
    if (instance.frame) WinSendMsg(client_of(instance.frame), HM_ERROR, MPFROMLONG(code), MPVOID);
}

// Builds a copy of the panel, so the caller may move it into the view. The help for help needs no
// library and can be shown even when the library failed to open.
std::optional<Panel> panel_for(const HelpInstance& instance, PanelRef ref) {
    switch (ref.kind) {
        case PanelRef::Kind::HelpForHelp:
            return help_for_help_panel();
        case PanelRef::Kind::Index:
            if (!instance.library) return std::nullopt;
            return index_panel(*instance.library);
        case PanelRef::Kind::Library:
            if (!instance.library) return std::nullopt;
            if (const Panel* panel = instance.library->find(ref.number)) return *panel;
            return std::nullopt;
    }
    return std::nullopt;
}

// Opens the help window: a sizable frame over the application, titled as HELPINIT asked.
HWND open_help_window(HWND instance_window, HelpInstance& instance) {
    // No visible style is asked for here: the window appears only with SWP_SHOW below, once it has
    // its size and place.
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kHelpViewClass, instance.window_title.c_str(), 0,
                                    0, 0, &client);
    const LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // Size and position are rounded down to whole cells, with a minimum of 40 by 10 cells. For
    // example, with a screen height of 480 and cells 16 high, three quarters is 360, which becomes
    // 352, and the bottom edge lies at 64.
    const LONG width = std::max<LONG>(40 * kCellWidth, cx * 3 / 4 / kCellWidth * kCellWidth);
    const LONG height = std::max<LONG>(10 * kCellHeight, cy * 3 / 4 / kCellHeight * kCellHeight);
    WinSetWindowPos(frame, HWND_TOP, (cx - width) / 2 / kCellWidth * kCellWidth,
                    (cy - height) / 2 / kCellHeight * kCellHeight, width, height,
                    SWP_MOVE | SWP_SIZE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE);
    // Until the view has data, help_view_proc passes its messages to the default procedure. The
    // empty panel holds the place until show_at sets the real one.
    set_view_panel(client, instance_window, Panel{});
    instance.help_frame = frame;
    return frame;
}

// The table is searched by the window id of the associated frame, and the first entry with that id
// decides.
void request_extended_help(HWND instance_window, HelpInstance& instance) {
    const USHORT id = WinQueryWindowUShort(instance.frame, QWS_ID);
    for (const HelpTableEntry& entry : instance.table)
        if (entry.window_id == id)
            return show_panel(instance_window, {PanelRef::Kind::Library, entry.extended_panel});
    report_error(instance, HMERR_HELPTABLE_UNDEFINE);
}

void request_keys_help(HWND instance_window, HelpInstance& instance) {
    // The application chooses the keys panel itself: its client answers the query with a panel
    // number, and 0 means it has none.
    const USHORT panel =
        SHORT1FROMMR(WinSendMsg(client_of(instance.frame), HM_QUERY_KEYS_HELP, MPVOID, MPVOID));
    if (panel == 0) return report_error(instance, HMERR_PANEL_NOT_FOUND);
    show_panel(instance_window, {PanelRef::Kind::Library, panel});
}

// Looks for the item in the subtable of the frame's entry. A subtable that cannot be loaded counts
// like one without the item: both end in the extended help, which also reports a missing table
// entry.
void request_item_help(HWND instance_window, HelpInstance& instance, USHORT item) {
    const USHORT id = WinQueryWindowUShort(instance.frame, QWS_ID);
    for (const HelpTableEntry& entry : instance.table) {
        if (entry.window_id != id) continue;
        if (const auto subtable = load_help_subtable(entry.subtable))
            if (const auto panel = subtable->panel_for(item))
                return show_panel(instance_window, {PanelRef::Kind::Library, *panel});
    }
    request_extended_help(instance_window, instance);  // an item without a row
}

// The instance associated with a frame, or with the frame of a help window of an instance.
HWND instance_for_frame(HWND frame, bool* is_help_window = nullptr) {
    // Instances are found by walking the windows and testing the type of their data, so a
    // destroyed instance needs no removal from a separate list.
    for (const auto& [handle, window] : state().windows) {
        const auto* instance = dynamic_cast<HelpInstance*>(window->data.get());
        if (!instance) continue;
        if (instance->frame == frame) return handle;
        if (instance->help_frame == frame) {
            if (is_help_window) *is_help_window = true;
            return handle;
        }
    }
    return 0;
}

// False means that no instance belongs to the frame. True means only that the request was taken
// up: a panel that cannot be shown is reported by HM_ERROR instead.
bool frame_help(HWND frame, ULONG command) {
    bool in_help_window = false;
    const HWND instance_window = instance_for_frame(frame, &in_help_window);
    HelpInstance* instance = find_instance(instance_window);
    if (!instance) return false;
    // Inside the help window, whatever the command, the reader gets the help for help.
    if (in_help_window) {
        show_panel(instance_window, {PanelRef::Kind::HelpForHelp, 0});
        return true;
    }
    switch (command) {
        case SC_HELPKEYS:
            request_keys_help(instance_window, *instance);
            break;
        case SC_HELPINDEX:
            show_panel(instance_window, {PanelRef::Kind::Index, 0});
            break;
        // Any other command, SC_HELPEXTENDED among them, counts as a request for extended help.
        default:
            request_extended_help(instance_window, *instance);
            break;
    }
    return true;
}

bool item_help(HWND frame, USHORT item) {
    const HWND instance_window = instance_for_frame(frame);
    HelpInstance* instance = find_instance(instance_window);
    if (!instance) return false;
    request_item_help(instance_window, *instance, item);
    return true;
}

MRESULT instance_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    HelpInstance* instance = find_instance(hwnd);
    // The window gets its data only at the end of WinCreateHelpInstance, so messages sent while it
    // is being created take this way.
    if (!instance) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case HM_DISPLAY_HELP:
            // Zero asks for the help for help; otherwise the low 16 bits are the panel number.
            if (ULONGFROMMP(mp1) == 0)
                show_panel(hwnd, {PanelRef::Kind::HelpForHelp, 0});
            else
                show_panel(hwnd, {PanelRef::Kind::Library, SHORT1FROMMP(mp1)});
            return MRFROMLONG(0);
        case HM_HELP_INDEX:
            show_panel(hwnd, {PanelRef::Kind::Index, 0});
            return MRFROMLONG(0);
        case HM_EXT_HELP:
            request_extended_help(hwnd, *instance);
            return MRFROMLONG(0);
        case HM_KEYS_HELP:
            request_keys_help(hwnd, *instance);
            return MRFROMLONG(0);
        case HM_DISMISS_WINDOW:
            close_help_window(hwnd);
            return MRFROMLONG(0);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

HelpInstance* find_instance(HWND instance) {
    return window_data<HelpInstance>(instance);
}

namespace {

// Shows a panel where the reader is to stand in it.
void show_at(HWND instance_window, HelpInstance& instance, const HistoryEntry& entry, Panel panel) {
    // The frame may have been destroyed without close_help_window, so the handle is checked
    // against the existing windows and not just for zero.
    if (!find_window(instance.help_frame)) open_help_window(instance_window, instance);
    // A minimised help window comes back for the panel asked for.
    if (SWP swp{}; WinQueryWindowPos(instance.help_frame, &swp) && (swp.fl & SWP_MINIMIZE))
        WinSetWindowPos(instance.help_frame, 0, 0, 0, 0, 0, SWP_RESTORE);
    // Looked up only now, because opening the window has just changed help_frame.
    const HWND view = WinWindowFromID(instance.help_frame, FID_CLIENT);
    set_view_panel(view, instance_window, std::move(panel), entry.position);
    activate(instance.help_frame);
    WinSetFocus(HWND_DESKTOP, view);
}

// Remembers where the reader stands in the panel shown now, for coming back to it.
void remember_position(HelpInstance& instance) {
    // Without a window there is no position to read, and the one stored earlier is kept instead of
    // being overwritten by the default.
    if (instance.history.empty() || !find_window(instance.help_frame)) return;
    instance.history.back().position = view_position(WinWindowFromID(instance.help_frame, FID_CLIENT));
}

}  // namespace

void show_panel(HWND instance_window, PanelRef ref) {
    HelpInstance* instance = find_instance(instance_window);
    if (!instance) return;
    // The panel is built before anything changes, so a failed request leaves the history and the
    // panel on show as they were.
    std::optional<Panel> panel = panel_for(*instance, ref);
    if (!panel) {
        report_error(*instance, instance->library ? HMERR_PANEL_NOT_FOUND : HMERR_OPEN_LIB_FILE);
        return;
    }
    // Must come before the push, while the last entry is still the panel on show, and before
    // show_at replaces the view's data.
    remember_position(*instance);
    // Asking again for the current panel adds no entry and keeps its position. With history 5, 9 a
    // request for 9 leaves it alone; a request for 12 makes it 5, 9, 12, the new one starting at
    // the top with no link selected.
    if (instance->history.empty() || instance->history.back().panel != ref)
        instance->history.push_back({ref, {}});
    show_at(instance_window, *instance, instance->history.back(), std::move(*panel));
}

bool show_previous_panel(HWND instance_window) {
    HelpInstance* instance = find_instance(instance_window);
    // The last entry is the current panel, so going back takes at least two.
    if (!instance || instance->history.size() < 2) return false;
    instance->history.pop_back();
    const HistoryEntry& previous = instance->history.back();
    std::optional<Panel> panel = panel_for(*instance, previous.panel);
    if (!panel) return false;
    show_at(instance_window, *instance, previous, std::move(*panel));
    return true;
}

void close_help_window(HWND instance_window) {
    HelpInstance* instance = find_instance(instance_window);
    if (!instance || !instance->help_frame) return;
    // The handle is cleared before the window is destroyed, so messages sent during destruction no
    // longer find it as the help window. Clearing the history makes the next opening start afresh.
    const HWND frame = std::exchange(instance->help_frame, 0);
    instance->history.clear();
    WinDestroyWindow(frame);
    if (find_window(instance->frame)) activate(instance->frame);
}

void refuse_next_instance_for_testing() {
    switches().refuse_next_instance = true;
}
void use_library_directory_for_testing(std::filesystem::path directory) {
    switches().library_directory = std::move(directory);
}

}  // namespace pm::help

using namespace pm::help;

HWND WinCreateHelpInstance(HAB hab, PHELPINIT init) {
    // The test switch is read first, so it is spent even when the call would fail for a bad
    // HELPINIT. These early failures leave ulReturnCode untouched.
    if (std::exchange(switches().refuse_next_instance, false) || !init || init->cb != HELPINIT_CB) return 0;
    // The pointer is not followed: its value is taken as a resource reference. 0xFFFF0001, for
    // example, names help table 1.
    const auto reference = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(init->phtHelpTable));
    auto table = load_help_table(reference);
    if (!table) return 0;

    WinRegisterClass(hab, kInstanceClass, instance_proc, 0, 0);
    WinRegisterClass(hab, kHelpViewClass, help_view_proc, CS_SIZEREDRAW, 0);
    const HWND handle =
        WinCreateWindow(HWND_OBJECT, kInstanceClass, "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0, nullptr, nullptr);
    pm::Window* window = pm::find_window(handle);
    if (!window) return 0;
    auto instance = std::make_unique<HelpInstance>();
    instance->window_title = init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "";
    instance->table = std::move(*table);
    init->ulReturnCode = 0;
    if (init->pszHelpLibraryName) {
        const std::optional<std::filesystem::path> file = find_library(init->pszHelpLibraryName);
        LoadedLibrary loaded = file ? load_help_library(*file) : LoadedLibrary{};
        // A library that cannot be loaded does not fail the call: the instance is still created,
        // the code tells the caller, and later requests for its panels report HMERR_OPEN_LIB_FILE.
        if (loaded.library)
            instance->library = std::move(loaded.library);
        else
            init->ulReturnCode = HMERR_OPEN_LIB_FILE;
    }
    // The window owns the instance from here on, and find_instance starts to answer for this
    // handle.
    window->data = std::move(instance);
    return handle;
}

BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp) {
    HelpInstance* instance = find_instance(hwndHelpInstance);
    if (!instance) return FALSE;
    // An instance serves one frame at a time; a later call replaces the earlier frame. The hooks
    // are shared by all instances and find the right one by the frame.
    instance->frame = hwndApp;
    pm::hooks().frame_help = frame_help;
    pm::hooks().item_help = item_help;
    return TRUE;
}

BOOL WinDestroyHelpInstance(HWND hwndHelpInstance) {
    HelpInstance* instance = find_instance(hwndHelpInstance);
    if (!instance) return FALSE;
    // Must come first: closing looks the instance up through its window, which the next call
    // destroys.
    close_help_window(hwndHelpInstance);
    WinDestroyWindow(hwndHelpInstance);
    return TRUE;
}
