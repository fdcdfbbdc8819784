// What a frame window keeps: its parts, state, places, accelerator table, icon and tracking.
#pragma once

#include <optional>
#include <vector>

#include "pm/core/window.h"
#include "pm/frame/frame_layout.h"
#include "pm/frame/frame_window.h"
#include "pm/gpi/icon.h"
#include "pm/menu/accelerator_table.h"

namespace pm {

// Moving or sizing in progress, by mouse drag or by the keyboard (SC_MOVE, SC_SIZE).
struct FrameTracking {
    FrameHit part = FrameHit::None;  // TitleBar moves, the edges size; None: not tracking
    bool keyboard = false;
    int start_col = 0, start_row = 0;  // the pointer's cell when the drag began
    CellRect start_place;
    HWND saved_focus = 0;
    bool placing = false;  // a keyboard step or a new screen size is placing the frame
};

struct FrameData final : WindowData {
    ULONG create_flags = 0;
    USHORT resource_id = 0;
    FrameParts parts;
    FrameState state = FrameState::Normal;
    bool restore_maximized = false;  // restoring from the icon goes back to maximised
    CellRect normal_place;           // the screen cells of the frame when neither minimised nor maximised
    bool fills_screen = false;       // the normal place is the whole screen and follows its size
    int own_cols = 0, own_rows = 0;  // the normal size given, which a smaller screen cuts only for a while
    int own_col = 0, own_row = 0;    // and the normal place given, which a smaller screen moves for a while
    bool refitting = false;          // a new screen size is placing the frame
    std::vector<HWND> hidden_by_minimize;
    HWND focus_before_minimize = 0;
    std::optional<AcceleratorTable> accelerators;
    std::optional<gpi::Icon> icon;
    FrameTracking tracking;
};

FrameData* frame_data(HWND frame);

}  // namespace pm
