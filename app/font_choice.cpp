/* Chooses the edit control's font from the public fonts of the device. */
#include "app/font_choice.h"

#include <stdlib.h>
#include <string.h>

#include "app/editor_state.h"

static const char szFontFace[] = "System Monospaced";

void ChooseEditFont(void)
{
    HPS hps = WinGetPS(hwndEdit);
    HDC hdc = GpiQueryDevice(hps);
    LONG lHorzRes = 0;
    LONG lVertRes = 0;
    LONG lRequested = 0;
    LONG lFonts;
    LONG lNumber;
    LONG i;
    PFONTMETRICS pfm;
    FATTRS fat;

    DevQueryCaps(hdc, CAPS_HORIZONTAL_FONT_RES, 1, &lHorzRes);
    DevQueryCaps(hdc, CAPS_VERTICAL_FONT_RES, 1, &lVertRes);
    lFonts = GpiQueryFonts(hps, QF_PUBLIC, szFontFace, &lRequested, 0, NULL);
    pfm = (PFONTMETRICS)malloc((size_t)(lFonts > 0 ? lFonts : 0) * sizeof(FONTMETRICS) + 1);
    lNumber = lFonts;
    if (pfm != NULL && lNumber > 0) {
        GpiQueryFonts(hps, QF_PUBLIC, szFontFace, &lNumber, sizeof(FONTMETRICS), pfm);
        for (i = 0; i < lNumber; i++) {
            if ((SHORT)pfm[i].sXDeviceRes == (SHORT)lHorzRes && (SHORT)pfm[i].sYDeviceRes == (SHORT)lVertRes &&
                pfm[i].sNominalPointSize == 100) {
                WinSendMsg(hwndEdit, MLM_QUERYFONT, MPFROMP(&fat), MPVOID);
                fat.lMatch = pfm[i].lMatch;
                memcpy(fat.szFacename, szFontFace, sizeof szFontFace);
                WinSendMsg(hwndEdit, MLM_SETFONT, MPFROMP(&fat), MPVOID);
                break;
            }
        }
    }
    free(pfm);
    WinReleasePS(hps);
}
