// Graphics services: presentation spaces, device capabilities and the public fonts.
#pragma once

#include "platform/types.h"

// Ties a presentation space to facts about its device and fonts. A caller gets the HDC from
// GpiQueryDevice and hands it to DevQueryCaps, which takes the CAPS_ numbers as positions in a
// list of LONG values. For fonts, GpiQueryFonts works on the HPS itself and fills an array of
// FONTMETRICS records, while FATTRS holds what describes a logical font.
#define CAPS_FAMILY 0
#define CAPS_IO_CAPS 1
#define CAPS_TECHNOLOGY 2
#define CAPS_DRIVER_VERSION 3
#define CAPS_HEIGHT 4
#define CAPS_WIDTH 5
#define CAPS_HEIGHT_IN_CHARS 6
#define CAPS_WIDTH_IN_CHARS 7
#define CAPS_VERTICAL_RESOLUTION 8
#define CAPS_HORIZONTAL_RESOLUTION 9
#define CAPS_CHAR_HEIGHT 10
#define CAPS_CHAR_WIDTH 11
#define CAPS_COLORS 15
#define CAPS_HORIZONTAL_FONT_RES 32
#define CAPS_VERTICAL_FONT_RES 33

#define QF_PUBLIC 0x0001UL
#define QF_PRIVATE 0x0002UL

#define FM_DEFN_OUTLINE 0x0001
#define FM_DEFN_GENERIC 0x0002
// Equal to FM_DEFN_OUTLINE without conflict, because this bit belongs to fsType and the FM_DEFN_
// bits to fsDefn.
#define FM_TYPE_FIXED 0x0001

#define FACESIZE 32

// Metrics of one font, 228 bytes.
typedef struct _FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    SHORT sNominalPointSize;
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
    LONG FamilyNameAtom;
    LONG FaceNameAtom;
    BYTE abPanose[12];
} FONTMETRICS, *PFONTMETRICS;
// The sum is 64 bytes of names, 4 of USHORTs, 48 of LONGs, 36 of 16-bit fields, 48 of LONGs, 4, 12
// and 12, with no padding; a changed FACESIZE or field breaks the build here.
static_assert(sizeof(FONTMETRICS) == 228, "font metrics record is 228 bytes");

// Attributes of a logical font.
typedef struct _FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
} FATTRS, *PFATTRS;

HDC GpiQueryDevice(HPS hps);
// alArray needs room for lCount values: starting at CAPS_HEIGHT with a count of 2 gives the height
// in alArray[0] and the width in alArray[1].
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray);
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics);
