// A scroll bar drawn in a row or column of cells: its arrows, track and thumb, what a cell of
// it does when pressed, and where pressing or dragging scrolls to. The edit control, the list
// box and the help window all draw and work theirs with it.
#pragma once

#include <cstdint>

namespace pm {

class Painter;

// What the bar shows: positions 0 to range (the first line or column in view) and how many
// of the units are visible at once.
struct ScrollRange {
    long position = 0;
    long range = 0;    // the largest position
    long visible = 1;  // units on one page
};

enum class ScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

// A bar of length cells (at least 2: the two arrows); the track lies between the arrows.
class ScrollBar {
public:
    ScrollBar(int length, ScrollRange range) : length_(length), range_(range) {}

    int track_length() const { return length_ > 2 ? length_ - 2 : 0; }
    // The thumb's first cell and size within the track (cells from the first track cell).
    int thumb_start() const;
    int thumb_size() const;
    // What the cell at index (0 is the back arrow) does.
    ScrollPart part_at(int index) const;
    // The position that puts the thumb's first cell at a track cell (for dragging).
    long position_for_thumb(int thumb_cell) const;
    // The position one press of an arrow (a unit) or of the track (page units) leads to,
    // kept within the range.
    long position_after(ScrollPart part, long page) const;

    // Draws the bar from (col, row) of a painter, down a column or along a row.
    void draw(Painter& painter, int col, int row, bool vertical) const;
    // The glyph of a cell, and whether it is the thumb (for drawing and tests).
    std::uint8_t glyph_at(int index, bool vertical) const;

private:
    int length_;
    ScrollRange range_;
};

}  // namespace pm
