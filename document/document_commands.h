/* The document: loading, the File commands New, Open, Save and Save as, and the window title. */
#pragma once

#include "platform/all.h"

BOOL AcceptFileName(PCSZ pszName);
void LoadDocument(HWND hwndOwner, HWND hwndTitle, HWND hwndEditControl);
void NewDocument(void);
void OpenDocument(void);
/* A file dropped on the window, opened as Open opens the file chosen. */
void OpenDroppedDocument(PCSZ pszFile);
/* Makes the encoding the document's; the edit control's limit then counts what a file in it holds. */
void SetFileEncoding(USHORT usEncoding);
void SaveDocument(void);
void SaveDocumentAs(void);
void TitleOnMinMax(PSWP pswp);
