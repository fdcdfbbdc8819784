/* Chooses the edit control's font from the public fonts of the device. */
#include "app/font_choice.h"

#include <stdlib.h>
#include <string.h>

#include "app/editor_state.h"

// Looks up the public fonts of this face, picks a record that fits the device and sets it on the
// edit control. ChooseEditFont gathers the resolutions and records and hands them to
// TakeMatchingFont, which sends the change. Without a match or memory for the records, the control
// keeps the font it has.
static const char szFontFace[] = "System Monospaced";

/* Takes the first record of the 10-point face at the device's font resolutions, if any. */
static void TakeMatchingFont(PFONTMETRICS pfm, LONG lNumber, LONG lHorzRes, LONG lVertRes) {
    FATTRS fat;
    LONG i;

    for (i = 0; i < lNumber; i++) {
        // The nominal size is in tenths of a point, so 100 means 10 points.
        if ((SHORT)pfm[i].sXDeviceRes == (SHORT)lHorzRes && (SHORT)pfm[i].sYDeviceRes == (SHORT)lVertRes &&
            pfm[i].sNominalPointSize == 100) {
            // Starts from the current attributes, so fields other than the match number and face
            // name keep their values.
            WinSendMsg(hwndEdit, MLM_QUERYFONT, MPFROMP(&fat), MPVOID);
            fat.lMatch = pfm[i].lMatch;
            memcpy(fat.szFacename, szFontFace, sizeof szFontFace);
            WinSendMsg(hwndEdit, MLM_SETFONT, MPFROMP(&fat), MPVOID);
            return;
        }
    }
}

void ChooseEditFont(void) {
    HPS hps = WinGetPS(hwndEdit);
    HDC hdc = GpiQueryDevice(hps);
    LONG lHorzRes = 0;
    LONG lVertRes = 0;
    LONG lRequested = 0;
    LONG lFonts;
    LONG lNumber;
    PFONTMETRICS pfm;

    DevQueryCaps(hdc, CAPS_HORIZONTAL_FONT_RES, 1, &lHorzRes);
    DevQueryCaps(hdc, CAPS_VERTICAL_FONT_RES, 1, &lVertRes);
    // Asking for 0 records returns how many exist, which sizes the buffer.
    lFonts = GpiQueryFonts(hps, QF_PUBLIC, szFontFace, &lRequested, 0, NULL);
    if (lFonts > 0) {
        pfm = (PFONTMETRICS)malloc((size_t)lFonts * sizeof(FONTMETRICS));
        if (pfm != NULL) {
            lNumber = lFonts;
            GpiQueryFonts(hps, QF_PUBLIC, szFontFace, &lNumber, sizeof(FONTMETRICS), pfm);
            TakeMatchingFont(pfm, lNumber, lHorzRes, lVertRes);
            free(pfm);
        }
    }
    WinReleasePS(hps);
}
