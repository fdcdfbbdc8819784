// WinFileDlg: the modal standard file dialog for opening and saving as, in German. The user
// types a name (relative, absolute with \ or /, or with the drive) or picks one from the file
// list, walks the directory list, and gets back the full name; Save as asks before replacing.
#include "platform/file_dialog.h"

#include <fnmatch.h>

#include <cstring>
#include <string>

#include "platform/window.h"
#include "pm/controls/control_metrics.h"
#include "pm/dialog/dialog_manager.h"
#include "pm/filedlg/file_dialog_layout.h"
#include "pm/filedlg/file_names.h"

namespace pm {
namespace {

// Texts, code page 850.
constexpr const char* kOpenTitle =
    "\x99"
    "ffnen";
constexpr const char* kSaveAsTitle = "Sichern unter";
constexpr const char* kOkLabel = "OK";
constexpr const char* kCancelLabel = "~Abbruch";
constexpr const char* kNameLabel = "~Dateiname:";
constexpr const char* kDirectoriesLabel = "~Verzeichnisse:";
constexpr const char* kFilesLabel = "Da~teien:";
constexpr const char* kDrivePrefix = "Laufwerk: C:";
constexpr const char* kDirectoryPrefix = "Verzeichnis: ";
constexpr const char* kErrorTitle = "Fehler";
constexpr const char* kNoDrive = "Das Laufwerk ist nicht vorhanden.";
constexpr const char* kNoDirectory = "Das Verzeichnis ist nicht vorhanden.";
constexpr const char* kUnreadableDirectory = "Das Verzeichnis kann nicht gelesen werden.";
constexpr const char* kNoCurrentDirectory = "Das aktuelle Verzeichnis ist nicht mehr vorhanden.";
constexpr const char* kTooLong = "Dateiname ist zu lang.";
constexpr const char* kNoFile = "ist keine Datei.";
constexpr const char* kReplaceQuestion = "ist bereits vorhanden.\nSoll die Datei ersetzt werden?";

// Posted at the start: the directory the dialog should have started in cannot be shown (mp1: the
// text to tell), once the dialog is on the screen.
constexpr ULONG kStartFailed = WM_USER;

// Control ids of the dialog.
enum : USHORT {
    // Starts above DID_OK and DID_CANCEL, which the two buttons use as their ids.
    kNameLabelId = 10,
    kNameFieldId,
    kDriveLabelId,
    kDirectoryLabelId,
    kDirectoriesLabelId,
    kDirectoriesId,
    kFilesLabelId,
    kFilesId,
};

constexpr ULONG kLabelStyle = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP;
// Shown as it stands: a directory's name may hold a "~".
constexpr ULONG kPlainTextStyle = kLabelStyle | DT_WORDBREAK;
constexpr ULONG kFieldStyle = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN;
constexpr ULONG kListStyle = WS_VISIBLE | WS_TABSTOP;
constexpr ULONG kButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr ULONG kErrorBox = MB_OK | MB_ERROR | MB_MOVEABLE;
// The second button, No, is the default, so a hasty Enter does not replace a file.
constexpr ULONG kReplaceBox = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE;

// One run of the dialog.
struct FileDialog {
    PFILEDLG record = nullptr;
    bool save_as = false;
    std::string title;
    std::string directory;      // full name of the directory shown
    std::string pattern = "*";  // which files the file list shows
    int directory_label_cols = 0;
    HWND hwnd = 0, field = 0, directories = 0, files = 0, directory_label = 0;
};

// The pointer is set by create_file_dialog once the window exists and leads to a local variable of
// WinFileDlg, so it holds only from then until that call returns.
FileDialog& dialog_of(HWND hwnd) {
    return *static_cast<FileDialog*>(WinQueryWindowPtr(hwnd, QWL_USER));
}

// Only these two characters turn a name into a pattern; a "[" alone does not, although fnmatch
// gives it a meaning within one.
bool has_wildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string window_text(HWND hwnd) {
    // One more than the length, for the closing NUL; the resize below then cuts the string to the
    // characters copied.
    std::string text(static_cast<std::size_t>(WinQueryWindowTextLength(hwnd)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(WinQueryWindowText(hwnd, static_cast<LONG>(text.size()), text.data())));
    return text;
}

std::string list_item(HWND list, LONG index) {
    char item[CCHMAXPATH] = {};
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), sizeof item), MPFROMP(item));
    return item;
}

LONG selected_item(HWND list) {
    // The message returns 16 bits. Reading them as signed turns 0xFFFF into -1, which is LIT_NONE;
    // without the cast no selection would look like item 65535.
    return static_cast<SHORT>(SHORT1FROMMR(
        WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
}

void fill_list(HWND list, const std::vector<std::string>& names) {
    WinSendMsg(list, LM_DELETEALL, MPVOID, MPVOID);
    // Each name goes to the end, so the list keeps the order of the vector.
    for (const std::string& name : names)
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(name.c_str()));
}

void show_error(const FileDialog& d, const std::string& text) {
    WinMessageBox(HWND_DESKTOP, d.hwnd, text.c_str(), kErrorTitle, 0, kErrorBox);
    // Once the box is closed, typing goes on in the name field, whichever control had the focus
    // before.
    WinSetFocus(HWND_DESKTOP, d.field);
}

// "Verzeichnis: C:\home\anna", shortened at the front, between characters, to fit its row.
std::string directory_line(const FileDialog& d) {
    const std::string line = kDirectoryPrefix;
    const std::size_t room =
        static_cast<std::size_t>(std::max<int>(4, d.directory_label_cols - static_cast<int>(line.size())));
    const auto length = static_cast<std::size_t>(text_width(d.directory));
    if (length <= room) return line + d.directory;
    PCSZ end = d.directory.c_str();
    for (std::size_t i = 0; i < length - (room - 3); ++i) end = WinNextChar(0, 0, 0, end);
    return line + "..." + end;
}

// Shows a directory in the lists; a directory that cannot be read is reported and left alone.
bool show_directory(FileDialog& d, const std::string& directory, bool report) {
    // Read into a local first, so that a failure leaves the lists and d.directory as they were.
    DirectoryContents contents;
    if (read_directory(directory, contents) != NO_ERROR) {
        if (report) show_error(d, kUnreadableDirectory);
        return false;
    }
    // Only files are filtered; directories stay listed whatever the pattern is, so that the user
    // can walk on. Without flags fnmatch heeds case, and "*" also matches names that start with a
    // dot.
    std::erase_if(contents.files, [&](const std::string& name) {
        return ::fnmatch(d.pattern.c_str(), name.c_str(), 0) != 0;
    });
    // Set before the label is written, because directory_line reads it.
    d.directory = directory;
    fill_list(d.directories, contents.directories);
    fill_list(d.files, contents.files);
    WinSetWindowText(d.directory_label, directory_line(d).c_str());
    return true;
}

// Expects a name that full_name_of has accepted, since the length is not tested again here. The
// record is filled before the dialog is dismissed, so the result is complete when process_dialog
// returns.
void accept(FileDialog& d, const std::string& full) {
    std::memcpy(d.record->szFullFile, full.c_str(), full.size() + 1);  // at most 259 characters
    d.record->lReturn = DID_OK;
    d.record->lSRC = 0;
    WinDismissDlg(d.hwnd, DID_OK);
}

bool replace_confirmed(const FileDialog& d, const std::string& full) {
    const std::string text = "\"" + std::string(last_part_of(full)) + "\" " + kReplaceQuestion;
    // Any answer other than Yes, including closing the box, counts as No.
    return WinMessageBox(HWND_DESKTOP, d.hwnd, text.c_str(), d.title.c_str(), 0, kReplaceBox) == MBID_YES;
}

// OK: what the field holds (or the chosen file) becomes the result, or moves the dialog to a
// directory, or filters the file list when it has wildcards.
void confirm(FileDialog& d) {
    std::string typed = window_text(d.field);
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        const LONG chosen = selected_item(d.files);
        if (chosen == LIT_NONE) return;
        typed = list_item(d.files, chosen);
    }
    std::string full;
    // A name too long to be handed back may still be a directory to go to.
    bool too_long = false;
    switch (full_name_of(typed, d.directory, full)) {
        case NO_ERROR:
            break;
        case ERROR_INVALID_DRIVE:
            show_error(d, kNoDrive);
            return;
        case ERROR_FILENAME_EXCED_RANGE:
            too_long = true;
            break;
        default:
            return;
    }
    const std::string name(last_part_of(full));
    if (has_wildcard(name)) {
        const std::string old_pattern = d.pattern;
        d.pattern = name;
        if (!show_directory(d, directory_of(full), true)) d.pattern = old_pattern;
        return;
    }
    const NameKind kind = kind_of(full);
    switch (kind) {
        case NameKind::Directory:
            if (show_directory(d, full, true)) WinSetWindowText(d.field, "");
            return;
        case NameKind::NoDirectory:
            show_error(d, kNoDirectory);
            return;
        case NameKind::Other:
            show_error(d, "\"" + name + "\" " + kNoFile);
            return;
        case NameKind::File:
        case NameKind::Missing:
            break;
    }
    if (too_long) {
        show_error(d, kTooLong);
        return;
    }
    if (kind == NameKind::File && d.save_as && !replace_confirmed(d, full)) {
        WinSetFocus(HWND_DESKTOP, d.field);
        return;
    }
    accept(d, full);
}

// A directory chosen in the directory list: ".." goes up, any other name down.
void enter_directory(FileDialog& d) {
    const LONG chosen = selected_item(d.directories);
    if (chosen == LIT_NONE) return;
    std::string full;
    const APIRET rc = full_name_of(list_item(d.directories, chosen), d.directory, full);
    if (rc == NO_ERROR || rc == ERROR_FILENAME_EXCED_RANGE) show_directory(d, full, true);
}

void on_control(FileDialog& d, USHORT id, USHORT code) {
    if (id == kFilesId && code == LN_SELECT) {
        const LONG chosen = selected_item(d.files);
        // Selecting copies the name into the field, where confirm looks first.
        if (chosen != LIT_NONE) WinSetWindowText(d.field, list_item(d.files, chosen).c_str());
    } else if (id == kFilesId && code == LN_ENTER) {
        confirm(d);
    } else if (id == kDirectoriesId && code == LN_ENTER) {
        enter_directory(d);
    }
}

MRESULT file_dialog_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            WinSetFocus(HWND_DESKTOP, dialog_of(hwnd).field);
            return MRFROMLONG(TRUE);
        case WM_CONTROL:
            on_control(dialog_of(hwnd), SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            return MRFROMLONG(0);
        case kStartFailed:
            show_error(dialog_of(hwnd), static_cast<const char*>(PVOIDFROMMP(mp1)));
            return MRFROMLONG(0);
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK) {
                confirm(dialog_of(hwnd));
                return MRFROMLONG(0);
            }
            if (SHORT1FROMMP(mp1) == DID_CANCEL) {
                dialog_of(hwnd).record->lReturn = DID_CANCEL;
                WinDismissDlg(hwnd, DID_CANCEL);
            }
            return MRFROMLONG(0);
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

int screen_cols() {
    // Whole cells only; a partly visible one at the edge is dropped by the division.
    return WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / kCellWidth;
}
int screen_rows() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / kCellHeight;
}

// Creates the dialog's window and controls; 0 when it cannot be made.
HWND create_file_dialog(HWND owner, FileDialog& d) {
    const PFILEDLG fd = d.record;
    const std::string ok_label = fd->pszOKButton ? fd->pszOKButton : kOkLabel;
    const FileDialogLayout l = layout_file_dialog(screen_cols(), screen_rows(), ok_label, kCancelLabel);
    const DialogPlacement placement{(fd->fl & FDS_CENTER) != 0, fd->x, fd->y};
    const CellRect client = place_dialog(owner, placement, l.cols, l.rows);
    const HWND hwnd = create_dialog(owner, d.title, client, file_dialog_proc, 0);
    if (!hwnd) return 0;
    keep_placed(hwnd, placement);
    d.hwnd = hwnd;
    d.directory_label_cols = l.directory_label.cols;
    WinSetWindowPtr(hwnd, QWL_USER, &d);
    add_dialog_control(hwnd, WC_STATIC, kNameLabel, kLabelStyle, l.name_label, kNameLabelId);
    d.field = add_dialog_control(hwnd, WC_ENTRYFIELD, "", kFieldStyle, l.name_field, kNameFieldId);
    WinSendMsg(d.field, EM_SETTEXTLIMIT, MPFROMSHORT(CCHMAXPATH - 1), MPVOID);
    add_dialog_control(hwnd, WC_STATIC, kDrivePrefix, kPlainTextStyle, l.drive_label, kDriveLabelId);
    d.directory_label =
        add_dialog_control(hwnd, WC_STATIC, "", kPlainTextStyle, l.directory_label, kDirectoryLabelId);
    add_dialog_control(hwnd, WC_STATIC, kDirectoriesLabel, kLabelStyle, l.directories_label,
                       kDirectoriesLabelId);
    d.directories = add_dialog_control(hwnd, WC_LISTBOX, "", kListStyle, l.directories, kDirectoriesId);
    add_dialog_control(hwnd, WC_STATIC, kFilesLabel, kLabelStyle, l.files_label, kFilesLabelId);
    d.files = add_dialog_control(hwnd, WC_LISTBOX, "", kListStyle, l.files, kFilesId);
    add_dialog_control(hwnd, WC_BUTTON, ok_label, kButtonStyle | BS_DEFAULT, l.ok, DID_OK);
    add_dialog_control(hwnd, WC_BUTTON, kCancelLabel, kButtonStyle, l.cancel, DID_CANCEL);
    return hwnd;
}

// Where the dialog starts: the current directory of drive C: (the only drive, whatever the
// initial drive says), else the root with a box that says why, or the directory of an initial
// name, with the name's last part typed in.
void start(FileDialog& d) {
    std::string current;
    const APIRET rc = current_directory_name(current);
    if (rc != NO_ERROR || !show_directory(d, current, false)) {
        // The root instead, never unsaid: a name typed now is looked for there.
        show_directory(d, "C:\\", false);
        WinPostMsg(d.hwnd, kStartFailed, MPFROMP(rc == NO_ERROR ? kUnreadableDirectory : kNoCurrentDirectory),
                   MPVOID);
    }
    std::string full;
    if (!d.record->szFullFile[0] || full_name_of(d.record->szFullFile, d.directory, full) != NO_ERROR) return;
    if (kind_of(full) == NameKind::Directory) {
        show_directory(d, full, false);
        return;
    }
    const std::string name(last_part_of(full));
    if (has_wildcard(name)) d.pattern = name;
    if (show_directory(d, directory_of(full), false) || has_wildcard(name))
        WinSetWindowText(d.field, name.c_str());
}

}  // namespace
}  // namespace pm

// Runs the dialog from creation to destruction within this one call. The handle returned belongs
// to a window that is already gone: it only says that the dialog ran, while the outcome is in
// lReturn and the name in szFullFile. 0 means that it could not be shown.
HWND WinFileDlg(HWND /*hwndParent*/, HWND hwndOwner, PFILEDLG pfild) {
    using namespace pm;
    // Only the modal dialog of the documented record size is offered.
    if (!pfild || pfild->cbSize != FILEDLG_CB || (pfild->fl & FDS_MODELESS)) return 0;
    FileDialog d;
    d.record = pfild;
    d.save_as = (pfild->fl & FDS_SAVEAS_DIALOG) != 0;
    // The caller's title comes first, then the one that fits the mode; replace_confirmed uses it
    // for its box as well.
    d.title = pfild->pszTitle ? pfild->pszTitle : d.save_as ? kSaveAsTitle : kOpenTitle;
    const HWND hwnd = create_file_dialog(hwndOwner, d);
    if (!hwnd) return 0;
    start(d);
    // Cleared before the loop, because accept and the Cancel command store their value while it
    // runs.
    pfild->lReturn = 0;
    const ULONG result = process_dialog(hwnd, d.field, nullptr);
    // After OK the value from accept stands; an end that is neither OK nor Cancel is reported as
    // DID_ERROR.
    if (result != DID_OK) pfild->lReturn = static_cast<LONG>(result == DID_CANCEL ? DID_CANCEL : DID_ERROR);
    // The window holds a pointer to d, so it has to go before this function returns.
    WinDestroyWindow(hwnd);
    forget_dialog(hwnd);
    return hwnd;
}
