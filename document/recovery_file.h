/* Keeps unsaved text when the program is ended without the user's answer (the terminal was lost,
   an interrupt, a shutdown that may not wait for one). */
#pragma once

void WriteRecoveryFile(void);
void RemoveRecoveryFile(void);
