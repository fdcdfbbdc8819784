/* Keeps unsaved text when the program is ended without the user's answer (the terminal was lost,
   an interrupt, a shutdown that may not wait for one), and offers it when the document is loaded
   again. */
#pragma once

#include "platform/all.h"

/* Writes the text to the document's recovery file; FALSE (and fRecoveryLost set) when it could
   not be kept anywhere. */
BOOL WriteRecoveryFile(void);
/* Removes the recovery file once its text is saved or given up. */
void RemoveRecoveryFile(void);
/* Lets the recovery file be, for a document that is replaced by another. */
void ForgetRecoveryFile(void);
/* Asks whether the text of a recovery file newer than the loaded document (file read into
   *ppBuffer, *plSize bytes) is to be loaded instead; it becomes the document's recovery file
   either way. TRUE when its bytes have replaced the file's. */
BOOL OfferRecoveryFile(HWND hwndOwner, PVOID* ppBuffer, LONG* plSize);
