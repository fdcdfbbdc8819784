// The help window's client: a panel's title and its text wrapped to the window, scrolled, with
// links to follow by keyboard and mouse.
#pragma once

#include <string>
#include <vector>

#include "pm/core/window.h"
#include "pm/formats/help_library.h"
#include "pm/helpmgr/help_instance.h"

namespace pm::help {

// One screen line of a laid-out panel: pieces of text, each plain or part of a link.
struct ViewPiece {
    std::string text;
    int link = -1;  // index into the view's links, or -1
};
struct ViewLine {
    int indent = 0;
    std::vector<ViewPiece> pieces;
};

// Lays a panel's blocks out for a width in cells; links are numbered in reading order and
// their targets appended to `targets`.
std::vector<ViewLine> lay_out_panel(const Panel& panel, int width, std::vector<std::uint16_t>& targets);

// The class of the help window's client; its window data is set by show_panel.
inline constexpr const char* kHelpViewClass = "#HelpView";
MRESULT help_view_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Puts a panel into a help view (the view keeps a copy), scrolled and with a link selected.
void set_view_panel(HWND view, HWND instance, Panel panel, ViewPosition position = {});
// Where the reader stands in the view's panel.
ViewPosition view_position(HWND view);

}  // namespace pm::help
