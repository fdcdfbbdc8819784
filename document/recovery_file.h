/* Keeps unsaved text when no one can be asked any more (the terminal was lost). */
#pragma once

void WriteRecoveryFile(void);
