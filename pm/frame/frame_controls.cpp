// Creating the frame controls and keeping the system menu and the min/max buttons in step with
// the frame's state.
#include "pm/frame/frame_controls.h"

#include "pm/core/resources.h"
#include "pm/core/state.h"
#include "pm/menu/menu.h"

namespace pm {
namespace {

// Code page 850: the system menu's German texts and the buttons' glyphs.
constexpr const char* kRestoreText = "~Wiederherstellen";
// The tilde marks the letter that picks an item; W, V, G, N, X and S differ, so each letter names
// one command.
constexpr const char* kMoveText = "~Verschieben";
// The literal is split after \xE1 because the following "e" is itself a hex digit and would be
// read as part of the escape.
constexpr const char* kSizeText =
    "~Gr\x94\xE1"
    "e \x84ndern";
constexpr const char* kMinimizeText = "Mi~nimieren";
constexpr const char* kMaximizeText = "Ma~ximieren";
constexpr const char* kCloseText =
    "~Schlie\xE1"
    "en";
// Each button text is three characters wide, the kFrameButtonCols cells that layout_frame reserves
// for it; a longer text would not fit its place.
constexpr const char* kSystemMenuButton = "[\xCD]";
constexpr const char* kMinimizeButton = "[_]";
constexpr const char* kMaximizeButton = "[\xDB]";
constexpr const char* kRestoreButton = "[\xFE]";

// MIS_SYSCOMMAND makes a choice arrive as WM_SYSCOMMAND instead of WM_COMMAND, so the
// application's own command ids can't be confused with these.
MenuTemplateItem command(USHORT id, const char* text) {
    return MenuTemplateItem{MIS_TEXT | MIS_SYSCOMMAND, 0, id, text, {}};
}

// The bar has one item, the button; the commands sit one level down in its submenu, which is why
// set_disabled has to search submenus.
std::vector<MenuTemplateItem> system_menu_items() {
    MenuTemplateItem separator{MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, {}, {}};
    MenuTemplateItem button{MIS_TEXT | MIS_SUBMENU, 0, kSystemMenuItem, kSystemMenuButton, {}};
    // Items start out enabled whatever the frame's state; update_system_menu sets their real
    // state.
    button.submenu = {command(SC_RESTORE, kRestoreText),   command(SC_MOVE, kMoveText),
                      command(SC_SIZE, kSizeText),         command(SC_MINIMIZE, kMinimizeText),
                      command(SC_MAXIMIZE, kMaximizeText), separator,
                      command(SC_CLOSE, kCloseText)};
    return {button};
}

// The items follow the parts present, minimise first. A frame with a maximise button alone gets
// one item, matching the three columns layout_frame sets aside for one button. When maximised, the
// second button changes both its glyph and its command to SC_RESTORE.
std::vector<MenuTemplateItem> min_max_items(const FrameParts& parts, FrameState state) {
    std::vector<MenuTemplateItem> items;
    if (parts.min_button) items.push_back(command(SC_MINIMIZE, kMinimizeButton));
    if (parts.max_button)
        items.push_back(state == FrameState::Maximized ? command(SC_RESTORE, kRestoreButton)
                                                       : command(SC_MAXIMIZE, kMaximizeButton));
    return items;
}

void load_menu_bar(HWND frame, FrameData& data) {
    // A missing resource and one that can't be parsed end the same way, with no items.
    const auto bytes = find_resource(RT_MENU, data.resource_id);
    const auto items = bytes ? parse_menu_template(*bytes) : std::nullopt;
    if (!items) {
        // This has to change the frame's own data, since layout_frame reserves the menu row by
        // this flag.
        data.parts.menu = false;  // no menu to show: the client takes its row
        return;
    }
    create_menu(frame, frame, FID_MENU, MS_ACTIONBAR | WS_VISIBLE, *items);
}

void set_disabled(HWND menu, USHORT id, bool disabled) {
    // TRUE extends the search to submenus. The mask names MIA_DISABLED alone, so the item's other
    // attributes stay as they are.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
               MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

}  // namespace

// The controls become children of the frame under fixed FID_ ids, by which the other methods find
// them again with WinWindowFromID. The three title row controls come first, then whatever the
// frame's resources supply.
void create_frame_controls(HWND frame, FrameData& data) {
    const FrameParts parts = data.parts;
    if (parts.system_menu)
        create_menu(frame, frame, FID_SYSMENU, MS_ACTIONBAR | MS_TITLEBUTTON | WS_VISIBLE,
                    system_menu_items());
    if (parts.title_bar) {
        const Window* w = find_window(frame);
        // A local copy keeps the text valid for the whole of the call below, whatever creating the
        // title bar does to the frame's window.
        const std::string title = w ? w->text : std::string();
        WinCreateWindow(frame, WC_TITLEBAR, title.c_str(), WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                        FID_TITLEBAR, nullptr, nullptr);
    }
    // Both buttons share one menu window, so either part is enough to create it.
    if (parts.min_button || parts.max_button)
        create_menu(frame, frame, FID_MINMAX, MS_ACTIONBAR | MS_TITLEBUTTON | WS_VISIBLE,
                    min_max_items(parts, data.state));
    // Looked up again: the frame may have gone while its controls were created.
    FrameData* fresh = frame_data(frame);
    if (!fresh) return;
    if (parts.menu) load_menu_bar(frame, *fresh);
    // Without the resource `accelerators` stays empty, and frame_with_table passes over this frame
    // and tries its parent.
    if (fresh->create_flags & FCF_ACCELTABLE) {
        if (const auto bytes = find_resource(RT_ACCELTABLE, fresh->resource_id))
            fresh->accelerators = AcceleratorTable::parse(*bytes);
    }
    if (fresh->create_flags & FCF_ICON) {
        fresh->icon = gpi::load_icon(fresh->resource_id);
        // A frame's icon is also the program's, where the display shows one.
        if (fresh->icon && WinQueryWindow(frame, QW_PARENT) == HWND_DESKTOP)
            state().display->set_icon(fresh->icon->pixels);
    }
}

// The one rule for both the menu's greying and the carrying out of commands. For example, a
// maximised frame with both buttons can be restored or minimised, but not moved, sized or
// maximised again; once minimised it can be restored or maximised. Restoring needs no button,
// while minimising and maximising each need theirs.
bool system_command_available(HWND frame, USHORT command) {
    const FrameData* data = frame_data(frame);
    if (!data) return false;
    const FrameState state = data->state;
    const bool normal = state == FrameState::Normal;
    switch (command) {
        case SC_RESTORE:
            return !normal;
        case SC_MOVE:
            return normal;
        case SC_SIZE:
            return normal && data->parts.size_border;
        case SC_MINIMIZE:
            return state != FrameState::Minimized && data->parts.min_button;
        case SC_MAXIMIZE:
            return state != FrameState::Maximized && data->parts.max_button;
        default:
            // Closing, the help commands and ids unknown here pass; frame_system_command ignores
            // those it has no case for.
            return true;
    }
}

void update_system_menu(HWND frame) {
    const HWND menu = WinWindowFromID(frame, FID_SYSMENU);
    if (!frame_data(frame) || !menu) return;
    // SC_CLOSE is left out because it is available in every state, so its item never needs
    // greying.
    for (USHORT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        set_disabled(menu, command, !system_command_available(frame, command));
}

void update_min_max_buttons(HWND frame) {
    const FrameData* data = frame_data(frame);
    const HWND buttons = WinWindowFromID(frame, FID_MINMAX);
    // The items are replaced as a whole because the button's command id changes along with its
    // text. The new state must already be in the frame's data, as adjust_frame_pos sees to.
    if (data && buttons) set_menu_items(buttons, min_max_items(data->parts, data->state));
}

void repaint_title_row(HWND frame) {
    // The controls are invalidated one by one because the call for the frame passes FALSE, which
    // leaves out its clipped children. Controls the frame lacks are skipped.
    for (USHORT id : {FID_SYSMENU, FID_TITLEBAR, FID_MINMAX})
        if (HWND control = WinWindowFromID(frame, id)) WinInvalidateRect(control, nullptr, FALSE);
    WinInvalidateRect(frame, nullptr, FALSE);  // a minimised frame shows its title under the icon
}

}  // namespace pm
