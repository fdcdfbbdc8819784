// The program icon as a PNG picture for the desktop's menus, scaled by whole factors.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/rc/icon_picture.h"

namespace rc {

// The picture at size x size pixels (a multiple of 32), each pixel repeated (nearest neighbour).
std::vector<std::uint8_t> icon_png(const IconPicture& picture, int size);

}  // namespace rc
