// Where the parts of the file dialog lie in its client area, in cells, for a screen size.
#pragma once

#include <string_view>

#include "pm/core/window.h"

namespace pm {

struct FileDialogLayout {
    int cols = 0, rows = 0;  // the client area
    CellRect name_label, name_field;
    CellRect drive_label, directory_label;
    CellRect directories_label, directories;
    CellRect files_label, files;
    CellRect ok, cancel;
};

// The widest and narrowest client areas; a smaller screen shortens the lists and the fields.
inline constexpr int kFileDialogMaxCols = 64;
inline constexpr int kFileDialogMinCols = 40;

FileDialogLayout layout_file_dialog(int screen_cols, int screen_rows, std::string_view ok_label,
                                    std::string_view cancel_label);

}  // namespace pm
