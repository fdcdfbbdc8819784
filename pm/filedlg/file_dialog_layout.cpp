// Where the parts of the file dialog lie in its client area, in cells, for a screen size.
#include "pm/filedlg/file_dialog_layout.h"

#include <algorithm>

#include "pm/controls/control_metrics.h"

namespace pm {
namespace {

constexpr int kMargin = 2;            // columns left and right of everything
constexpr int kListGap = 2;           // columns between the two lists
constexpr int kFrameRows = 3;         // title bar and borders around the client area
constexpr int kRowsBesideLists = 11;  // rows of the client area that are not list rows
constexpr int kMinListRows = 3;
constexpr int kMaxListRows = 8;

}  // namespace

FileDialogLayout layout_file_dialog(int screen_cols, int screen_rows, std::string_view ok_label,
                                    std::string_view cancel_label) {
    FileDialogLayout l;
    l.cols = std::clamp(screen_cols - 4, kFileDialogMinCols, kFileDialogMaxCols);
    const int list_rows = std::clamp(screen_rows - kFrameRows - kRowsBesideLists, kMinListRows, kMaxListRows);
    l.rows = kRowsBesideLists + list_rows;
    const int inner = l.cols - 2 * kMargin;

    l.name_label = {kMargin, 1, inner, 1};
    l.name_field = {kMargin, 2, inner, 1};
    l.drive_label = {kMargin, 4, inner, 1};
    l.directory_label = {kMargin, 5, inner, 1};
    // The directory list takes two fifths, the file list the rest.
    const int directory_cols = (inner - kListGap) * 2 / 5;
    const int files_col = kMargin + directory_cols + kListGap;
    const int files_cols = inner - directory_cols - kListGap;
    l.directories_label = {kMargin, 7, directory_cols, 1};
    l.directories = {kMargin, 8, directory_cols, list_rows};
    l.files_label = {files_col, 7, files_cols, 1};
    l.files = {files_col, 8, files_cols, list_rows};

    const int button_row = 9 + list_rows;
    const int ok_cols = std::max(push_button_width(ok_label), 8);
    const int cancel_cols = std::max(push_button_width(cancel_label), 8);
    l.ok = {kMargin, button_row, ok_cols, 1};
    l.cancel = {kMargin + ok_cols + 2, button_row, cancel_cols, 1};
    return l;
}

}  // namespace pm
