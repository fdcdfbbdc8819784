// The program icon as a PNG picture for the desktop's menus, scaled to the sizes they ask for.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/rc/icon_picture.h"

namespace rc {

// The picture at size x size pixels (16 to 128): larger, each picture pixel shows the icon's
// pixel under it (nearest neighbour); smaller, the mean of the icon's pixels it covers.
std::vector<std::uint8_t> icon_png(const IconPicture& picture, int size);

}  // namespace rc
