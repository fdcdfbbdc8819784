/* The status strip and the document's change state. */
#pragma once

#include "platform/all.h"

void MeasureStatus(void);
void PaintStatusLine(void);
MRESULT EditControlNotification(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void MarkDocumentClean(void);
