/* The edit control's font: the 10-point "System Monospaced" at the device's font resolution. */
#pragma once

void ChooseEditFont(void);
