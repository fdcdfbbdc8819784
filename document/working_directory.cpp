/* Working directory: the current drive and directory follow the document's file. */
#include "document/working_directory.h"

#include <string.h>

#include "app/editor_state.h"

static void ShowDirectoryError(HWND hwndOwner, PCSZ pszText) {
    WinMessageBox(HWND_DESKTOP, hwndOwner, pszText, "Fehler", 0, MB_ERRORBOX);
}

/* Moves the default drive and that drive's current directory to those of szFileName and keeps
   the drive letter in szDrive. Only an absolute name changes the directory. */
void FollowFileDirectory(HWND hwndOwner) {
    char szDirectory[sizeof szFileName];
    BOOL fDrive = szFileName[0] != '\0' && szFileName[1] == ':';
    char* pchLast;
    ULONG ulDisk;

    if (fDrive) {
        szDrive[0] = szFileName[0];
        ulDisk = (UCHAR)szFileName[0] >= 0x61 ? (UCHAR)szFileName[0] - 0x60 : (UCHAR)szFileName[0] - 0x40;
        if (DosSetDefaultDisk(ulDisk) != NO_ERROR)
            ShowDirectoryError(hwndOwner, "Laufwerk kann nicht gewechselt werden.");
    }
    if (!(szFileName[0] == '\\' || (fDrive && szFileName[2] == '\\'))) return;

    strcpy(szDirectory, szFileName);
    pchLast = strrchr(szDirectory, '\\');
    /* The root keeps its backslash: "\" or "C:\". */
    if (pchLast == szDirectory || (fDrive && pchLast == szDirectory + 2))
        pchLast[1] = '\0';
    else
        pchLast[0] = '\0';
    if (DosSetCurrentDir(szDirectory) != NO_ERROR)
        ShowDirectoryError(hwndOwner, "Verzeichnis kann nicht als akt. gesetzt werden.");
}
