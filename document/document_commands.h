/* The document: loading, the File commands New, Open, Save and Save as, and the window title. */
#pragma once

#include "platform/all.h"

BOOL AcceptFileName(PCSZ pszName);
void LoadDocument(HWND hwndOwner, HWND hwndTitle, HWND hwndEditControl);
void NewDocument(void);
void OpenDocument(void);
void SaveDocument(void);
void SaveDocumentAs(void);
void TitleOnMinMax(PSWP pswp);
