/* The status strip shows the cursor's line and column and a change mark, measured at every
   timer tick and repainted only when something shown changed, and at its right end the encoding
   of the document's file; the edit control's notifications keep the change state. */
#include "app/status_line.h"

#include <stdio.h>

#include "app/editor_state.h"
#include "document/file_form.h"
#include "resources/ids.h"

static USHORT usShownEncoding; /* the value of usFileEncoding at the last repaint it caused */

void MeasureStatus(void) {
    IPT iptCursor = LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL), MPVOID));
    USHORT usNewLine =
        (USHORT)LONGFROMMR(WinSendMsg(hwndEdit, MLM_LINEFROMCHAR, MPFROMLONG((ULONG)iptCursor), MPVOID));
    IPT iptLineStart = LONGFROMMR(WinSendMsg(hwndEdit, MLM_CHARFROMLINE, MPFROMLONG(usNewLine), MPVOID));
    USHORT usNewColumn = (USHORT)(iptCursor - iptLineStart);

    if (usNewLine != usLine || usNewColumn != usColumn || fModified != fShownModified ||
        usFileEncoding != usShownEncoding) {
        usLine = usNewLine;
        usColumn = usNewColumn;
        fShownModified = fModified;
        usShownEncoding = usFileEncoding;
        WinInvalidateRect(hwndClient, NULL, FALSE);
    }
}

/* The encoding's name right-aligned in the strip, one blank before its end, where it leaves a
   blank after the status text. */
static void PaintEncoding(HPS hps, const RECTL* prclStrip, PCSZ pszStatus) {
    char szEncoding[24];
    RECTL rclStatus = *prclStrip;
    RECTL rclEncoding = *prclStrip;

    snprintf(szEncoding, sizeof szEncoding, "%s ", EncodingName(usFileEncoding));
    WinDrawText(hps, -1, pszStatus, &rclStatus, 0, 0, DT_LEFT | DT_VCENTER | DT_QUERYEXTENT);
    WinDrawText(hps, -1, szEncoding, &rclEncoding, 0, 0, DT_RIGHT | DT_VCENTER | DT_QUERYEXTENT);
    if (rclEncoding.xLeft <= rclStatus.xRight) return;
    WinDrawText(hps, -1, szEncoding, &rclEncoding, CLR_NEUTRAL, CLR_BACKGROUND, DT_LEFT | DT_VCENTER);
}

void PaintStatusLine(void) {
    char szStatus[40];
    RECTL rcl;
    HPS hps = WinBeginPaint(hwndClient, NULLHANDLE, NULL);

    snprintf(szStatus, sizeof szStatus, "  Zeile: %-5d   Spalte: %-5d", usLine + 1, usColumn + 1);
    if (fModified) szStatus[0] = '*';
    WinQueryWindowRect(hwndClient, &rcl);
    rcl.yBottom = (LONG)cyClient - (LONG)cyStatus;
    WinDrawText(hps, -1, szStatus, &rcl, CLR_NEUTRAL, CLR_BACKGROUND, DT_LEFT | DT_VCENTER | DT_ERASERECT);
    PaintEncoding(hps, &rcl, szStatus);
    WinEndPaint(hps);
}

MRESULT EditControlNotification(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    USHORT usControl = SHORT1FROMMP(mp1);
    USHORT usCode = SHORT2FROMMP(mp1);

    switch (usCode) {
        case MLN_OVERFLOW:
            if (usControl == ID_EDITCTL)
                WinMessageBox(HWND_DESKTOP, hwndClient, "Datei ist zu groß -- 64K Grenze überschritten.",
                              "Fehler", 0, MB_ERRORBOX);
            return MRFROMLONG(0);
        case MLN_CHANGE:
            if (usControl == ID_EDITCTL) {
                fModified = 1;
                fUndoDone = 0;
            }
            return MRFROMLONG(0);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

void MarkDocumentClean(void) {
    WinSendMsg(hwndEdit, MLM_RESETUNDO, MPVOID, MPVOID);
    fModified = 0;
}
