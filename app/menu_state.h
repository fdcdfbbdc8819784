/* Enabling and disabling menu items of the menu bar. */
#pragma once

#include "platform/all.h"

void SetMenuItemEnabled(USHORT usItem, BOOL fEnabled);
