// The public fonts of the graphics services and the matching of logical fonts against them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics.h"

namespace pm::gpi {

inline constexpr char kSystemFontFace[] = "System Monospaced";
inline constexpr LONG kSystemFontMatch = 1;   // lMatch of the system font
inline constexpr SHORT kFontResolution = 96;  // dots per inch of the cell device, both ways

// The metrics of the one font the cell display has: 8 x 16 pixels, 10 points at 96 dpi.
FONTMETRICS system_font_metrics();

// The public fonts as GpiQueryFonts reports them; by default the system font alone.
std::span<const FONTMETRICS> public_fonts();

// For tests: replaces the public font list (zero, one or several records) until it is
// given back with std::nullopt or the run ends; set before WinInitialize, for the next run.
void set_public_fonts_for_testing(std::optional<std::vector<FONTMETRICS>> fonts);

// The public font that a logical font names: by its match number and face name, or, with a
// match number of 0, by the face name alone; nullptr when there is none.
const FONTMETRICS* find_public_font(const FATTRS& attrs);

// The logical font an edit control starts with: the system font, not yet matched.
FATTRS default_font_attrs();

}  // namespace pm::gpi
