// The tables of message and virtual-key names.
#include "tests/support/names.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/all.h"
#include "pm/core/messages.h"

namespace test_support {

namespace {

using Name = std::pair<ULONG, const char*>;
// Turns numeric constants into their names, so that failure texts can be read without the headers
// at hand. The tables pair values with names, lookup() searches them, and the functions at the end
// fall back to a number when a value is not listed. NAMED has to be a macro, because # takes the
// constant's spelling as it is written: NAMED(WM_SIZE) becomes the value of WM_SIZE beside the
// text "WM_SIZE".
#define NAMED(value)  \
    Name {            \
        value, #value \
    }

// The search takes the first entry with a value, so if two constants share one, the earlier name
// is shown. The last entries are written out because NAMED would put the pm:: qualifier into the
// text.
constexpr Name kMessages[] = {
    NAMED(WM_NULL),
    NAMED(WM_CREATE),
    NAMED(WM_DESTROY),
    NAMED(WM_ENABLE),
    NAMED(WM_SHOW),
    NAMED(WM_MOVE),
    NAMED(WM_SIZE),
    NAMED(WM_ADJUSTWINDOWPOS),
    NAMED(WM_ACTIVATE),
    NAMED(WM_SETFOCUS),
    NAMED(WM_COMMAND),
    NAMED(WM_SYSCOMMAND),
    NAMED(WM_HELP),
    NAMED(WM_PAINT),
    NAMED(WM_TIMER),
    NAMED(WM_CLOSE),
    NAMED(WM_QUIT),
    NAMED(WM_CONTROL),
    NAMED(WM_INITMENU),
    NAMED(WM_MENUSELECT),
    NAMED(WM_MENUEND),
    NAMED(WM_INITDLG),
    NAMED(WM_MINMAXFRAME),
    NAMED(WM_MOUSEMOVE),
    NAMED(WM_BUTTON1DOWN),
    NAMED(WM_BUTTON1UP),
    NAMED(WM_BUTTON1DBLCLK),
    NAMED(WM_BUTTON2DOWN),
    NAMED(WM_BUTTON2UP),
    NAMED(WM_BUTTON2DBLCLK),
    NAMED(WM_CHAR),
    NAMED(WM_VSCROLL),
    NAMED(WM_HSCROLL),
    NAMED(WM_MOUSEWHEEL),
    NAMED(MM_INSERTITEM),
    NAMED(MM_DELETEITEM),
    NAMED(MM_QUERYITEM),
    NAMED(MM_SETITEM),
    NAMED(MM_QUERYITEMCOUNT),
    NAMED(MM_STARTMENUMODE),
    NAMED(MM_ENDMENUMODE),
    NAMED(MM_SETITEMTEXT),
    NAMED(MM_QUERYITEMTEXT),
    NAMED(MM_SETITEMATTR),
    NAMED(MM_QUERYITEMATTR),
    NAMED(MM_SELECTITEM),
    NAMED(EM_QUERYCHANGED),
    NAMED(EM_QUERYSEL),
    NAMED(EM_SETSEL),
    NAMED(EM_SETTEXTLIMIT),
    NAMED(EM_CUT),
    NAMED(EM_COPY),
    NAMED(EM_CLEAR),
    NAMED(EM_PASTE),
    NAMED(LM_QUERYITEMCOUNT),
    NAMED(LM_INSERTITEM),
    NAMED(LM_SETTOPINDEX),
    NAMED(LM_DELETEITEM),
    NAMED(LM_SELECTITEM),
    NAMED(LM_QUERYSELECTION),
    NAMED(LM_SETITEMTEXT),
    NAMED(LM_QUERYITEMTEXTLENGTH),
    NAMED(LM_QUERYITEMTEXT),
    NAMED(LM_DELETEALL),
    NAMED(LM_QUERYTOPINDEX),
    NAMED(MLM_SETTEXTLIMIT),
    NAMED(MLM_QUERYTEXTLIMIT),
    NAMED(MLM_SETFORMATRECT),
    NAMED(MLM_SETWRAP),
    NAMED(MLM_SETTABSTOP),
    NAMED(MLM_QUERYTABSTOP),
    NAMED(MLM_SETREADONLY),
    NAMED(MLM_SETCHANGED),
    NAMED(MLM_QUERYCHANGED),
    NAMED(MLM_QUERYTEXTLENGTH),
    NAMED(MLM_QUERYFORMATTEXTLENGTH),
    NAMED(MLM_QUERYLINECOUNT),
    NAMED(MLM_LINEFROMCHAR),
    NAMED(MLM_CHARFROMLINE),
    NAMED(MLM_QUERYLINELENGTH),
    NAMED(MLM_SETSEL),
    NAMED(MLM_QUERYSEL),
    NAMED(MLM_QUERYSELTEXT),
    NAMED(MLM_QUERYFIRSTCHAR),
    NAMED(MLM_SETFIRSTCHAR),
    NAMED(MLM_SETTEXTCOLOR),
    NAMED(MLM_QUERYTEXTCOLOR),
    NAMED(MLM_SETBACKCOLOR),
    NAMED(MLM_QUERYBACKCOLOR),
    NAMED(MLM_SETFONT),
    NAMED(MLM_QUERYFONT),
    NAMED(MLM_FORMAT),
    NAMED(MLM_SETIMPORTEXPORT),
    NAMED(MLM_IMPORT),
    NAMED(MLM_EXPORT),
    NAMED(MLM_DELETE),
    NAMED(MLM_INSERT),
    NAMED(MLM_RESETUNDO),
    NAMED(MLM_QUERYUNDO),
    NAMED(MLM_UNDO),
    NAMED(MLM_CUT),
    NAMED(MLM_COPY),
    NAMED(MLM_PASTE),
    NAMED(MLM_CLEAR),
    NAMED(MLM_SEARCH),
    NAMED(MLM_ENABLEREFRESH),
    NAMED(MLM_DISABLEREFRESH),
    NAMED(MLM_SETLIMITUNIT),
    NAMED(HM_MSG_BASE),
    NAMED(HM_DISMISS_WINDOW),
    NAMED(HM_DISPLAY_HELP),
    NAMED(HM_EXT_HELP),
    NAMED(HM_SET_ACTIVE_WINDOW),
    NAMED(HM_LOAD_HELP_TABLE),
    NAMED(HM_CREATE_HELP_TABLE),
    NAMED(HM_SET_HELP_WINDOW_TITLE),
    NAMED(HM_SET_SHOW_PANEL_ID),
    NAMED(HM_REPLACE_HELP_FOR_HELP),
    NAMED(HM_HELP_INDEX),
    NAMED(HM_HELP_CONTENTS),
    NAMED(HM_KEYS_HELP),
    NAMED(HM_SET_HELP_LIBRARY_NAME),
    NAMED(HM_ERROR),
    NAMED(HM_HELPSUBITEM_NOT_FOUND),
    NAMED(HM_QUERY_KEYS_HELP),
    NAMED(HM_TUTORIAL),
    NAMED(HM_EXT_HELP_UNDEFINED),
    NAMED(HM_ACTIONBAR_COMMAND),
    NAMED(HM_INFORM),
    Name{pm::WM_PASTETEXT, "WM_PASTETEXT"},
    Name{pm::WM_DESKTOPSIZE, "WM_DESKTOPSIZE"},
    Name{pm::WM_TEXTCHANGED, "WM_TEXTCHANGED"},
};

// Virtual keys have a table of their own, since their values are numbered independently of the
// messages and one number may mean something in both.
constexpr Name kVirtualKeys[] = {
    NAMED(VK_BUTTON1), NAMED(VK_BUTTON2), NAMED(VK_BUTTON3),  NAMED(VK_BREAK),    NAMED(VK_BACKSPACE),
    NAMED(VK_TAB),     NAMED(VK_BACKTAB), NAMED(VK_NEWLINE),  NAMED(VK_SHIFT),    NAMED(VK_CTRL),
    NAMED(VK_ALT),     NAMED(VK_ALTGRAF), NAMED(VK_PAUSE),    NAMED(VK_CAPSLOCK), NAMED(VK_ESC),
    NAMED(VK_SPACE),   NAMED(VK_PAGEUP),  NAMED(VK_PAGEDOWN), NAMED(VK_END),      NAMED(VK_HOME),
    NAMED(VK_LEFT),    NAMED(VK_UP),      NAMED(VK_RIGHT),    NAMED(VK_DOWN),     NAMED(VK_PRINTSCRN),
    NAMED(VK_INSERT),  NAMED(VK_DELETE),  NAMED(VK_SCRLLOCK), NAMED(VK_NUMLOCK),  NAMED(VK_ENTER),
    NAMED(VK_SYSRQ),   NAMED(VK_F1),      NAMED(VK_F2),       NAMED(VK_F3),       NAMED(VK_F4),
    NAMED(VK_F5),      NAMED(VK_F6),      NAMED(VK_F7),       NAMED(VK_F8),       NAMED(VK_F9),
    NAMED(VK_F10),     NAMED(VK_F11),     NAMED(VK_F12),
};

constexpr Name kAnswers[] = {
    NAMED(MBID_OK),  NAMED(MBID_CANCEL), NAMED(MBID_ABORT), NAMED(MBID_RETRY), NAMED(MBID_IGNORE),
    NAMED(MBID_YES), NAMED(MBID_NO),     NAMED(MBID_HELP),  NAMED(MBID_ENTER), NAMED(MBID_ERROR),
};

// shift_flags_name() goes through these in order, so this is also the order of the names in its
// text.
constexpr Name kShiftFlags[] = {NAMED(KC_SHIFT), NAMED(KC_CTRL), NAMED(KC_ALT)};

#undef NAMED

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step. A value not found gives nullptr, which the callers test to choose their own
// fallback.
template <std::size_t N>
const char* lookup(const Name (&table)[N], ULONG value) {
    const auto it =
        std::find_if(std::begin(table), std::end(table), [&](const Name& n) { return n.first == value; });
    return it == std::end(table) ? nullptr : it->second;
}

// Pads to at least four digits, so 0x2A becomes "0x002A"; larger values keep all their digits.
std::string hex(ULONG value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04lX", static_cast<unsigned long>(value));
    return text;
}

}  // namespace

// The table comes first, so a listed message keeps its name even if its value lies above WM_USER.
// Only the rest are told as an offset or a bare number.
std::string message_name(ULONG msg) {
    if (const char* name = lookup(kMessages, msg)) return name;
    if (msg == WM_USER) return "WM_USER";
    // The range ends before WM_USER + 0x1000: WM_USER + 1 gives "WM_USER+1", the last one
    // "WM_USER+4095", and the next value is printed in hexadecimal.
    if (msg > WM_USER && msg < WM_USER + 0x1000) return "WM_USER+" + std::to_string(msg - WM_USER);
    return hex(msg);
}

std::string virtual_key_name(USHORT vk) {
    if (const char* name = lookup(kVirtualKeys, vk)) return name;
    return hex(vk);
}

// Names each listed flag that is set, so KC_SHIFT and KC_CTRL together give "KC_SHIFT|KC_CTRL".
// Other bits are left out of the text, and flags made up of only such bits read "0", the same as
// no flags at all.
std::string shift_flags_name(USHORT flags) {
    std::string text;
    for (const auto& [flag, name] : kShiftFlags) {
        if (!(flags & flag)) continue;
        if (!text.empty()) text += '|';
        text += name;
    }
    return text.empty() ? "0" : text;
}

// An answer that is not listed is shown in decimal, unlike messages and keys, which fall back to
// hexadecimal.
std::string answer_name(ULONG mbid) {
    if (const char* name = lookup(kAnswers, mbid)) return name;
    return std::to_string(mbid);
}

std::string pointer_state_name(const pm::display::PointerState& pointer) {
    // The shape's numeric value is the index, with no check of its range. The order must follow
    // the enumeration, whose values must run from 0 to 4; a shape added there needs its name here
    // as well.
    static constexpr const char* kShapes[] = {"Arrow", "Text", "Wait", "Size", "Move"};
    return std::string(kShapes[static_cast<int>(pointer.shape)]) + (pointer.shown ? " shown" : " hidden");
}

}  // namespace test_support
