// The icon's readable source picture: a 16-colour palette, a legend and 32 x 32 characters.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "pm/formats/resource_forms.h"
#include "tools/common/diagnostics.h"

namespace rc {

inline constexpr int kIconSize = pm::kIconPixels;

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct IconPicture {
    std::array<Rgb, 16> palette{};
    // Colour index of each pixel, or -1 for transparent; row 0 is the top row.
    std::array<std::array<int, kIconSize>, kIconSize> pixels{};
};

// The file's lines:
//   colour <index 0-15> <character> <rrggbb>    one per palette entry, all sixteen
//   transparent <character>
//   picture                                     followed by 32 rows of 32 characters
// Blank lines and lines starting with '#' before the picture are ignored.
IconPicture read_icon_picture(const std::filesystem::path& path, const Location& used_at);

}  // namespace rc
