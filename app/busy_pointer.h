/* The busy pointer around loading, saving, clearing and searching. */
#pragma once

void BusyPointerOn(void);
void BusyPointerOff(void);
