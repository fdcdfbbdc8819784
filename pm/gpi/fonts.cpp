// The public font list, its testing switch, GpiQueryFonts and font matching.
#include "pm/gpi/fonts.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "pm/core/paint.h"
#include "pm/core/state.h"

namespace pm::gpi {
namespace {

constexpr LONG GPI_ALTERROR = -1;

// The field is zeroed first and at most FACESIZE - 1 bytes are copied, so a long name is cut and a
// terminating zero remains.
void copy_name(CHAR (&dest)[FACESIZE], std::string_view name) {
    std::memset(dest, 0, FACESIZE);
    std::memcpy(dest, name.data(), std::min<std::size_t>(name.size(), FACESIZE - 1));
}

// A caller's name may fill the whole field without a zero; the length then stops at FACESIZE.
std::string_view name_of(const CHAR (&name)[FACESIZE]) {
    return {name, strnlen(name, FACESIZE)};
}

// The testing switch, for one run; empty means the built-in list.
struct TestingFonts : PartState {
    // A list that is set but has no entries means no fonts at all, not the built-in list.
    std::optional<std::vector<FONTMETRICS>> fonts;
};

std::optional<std::vector<FONTMETRICS>>& fonts_for_testing() {
    return part_state<TestingFonts>().fonts;
}

}  // namespace

FONTMETRICS system_font_metrics() {
    FONTMETRICS fm{};
    copy_name(fm.szFamilyname, kSystemFontFace);
    copy_name(fm.szFacename, kSystemFontFace);
    fm.usCodePage = 850;
    fm.lEmHeight = 16;
    fm.lXHeight = 8;
    // Ascender and descender add up to the 16 pixels of lMaxBaselineExt; a change to one needs the
    // others changed too.
    fm.lMaxAscender = 12;
    fm.lMaxDescender = 4;
    fm.lLowerCaseAscent = 12;
    fm.lLowerCaseDescent = 4;
    fm.lAveCharWidth = 8;
    fm.lMaxCharInc = 8;
    fm.lEmInc = 8;
    fm.lMaxBaselineExt = 16;
    fm.usWeightClass = 5;
    fm.usWidthClass = 5;
    fm.sXDeviceRes = kFontResolution;
    fm.sYDeviceRes = kFontResolution;
    fm.sFirstChar = 1;
    fm.sLastChar = 254;
    // This and the break character are stored as offsets from sFirstChar, which is 1: '?' is 63
    // and becomes 62, the space is 32 and becomes 31.
    fm.sDefaultChar = '?' - 1;
    fm.sBreakChar = ' ' - 1;
    // Point sizes are in tenths of a point, so 100 means 10 points.
    fm.sNominalPointSize = 100;
    fm.sMinimumPointSize = 100;
    fm.sMaximumPointSize = 100;
    fm.fsType = FM_TYPE_FIXED;
    fm.lUnderscoreSize = 1;
    fm.lUnderscorePosition = 2;
    fm.lStrikeoutSize = 1;
    fm.lStrikeoutPosition = 5;
    fm.lMatch = kSystemFontMatch;
    return fm;
}

// The built-in entry is static, so a view of it stays valid. A view of the testing list holds only
// until that list is replaced.
std::span<const FONTMETRICS> public_fonts() {
    static const FONTMETRICS builtin[] = {system_font_metrics()};
    if (fonts_for_testing()) return *fonts_for_testing();
    return builtin;
}

void set_public_fonts_for_testing(std::optional<std::vector<FONTMETRICS>> fonts) {
    fonts_for_testing() = std::move(fonts);
}

// The first font in list order with this face wins. An lMatch of 0 takes any font of the face,
// another value must be equal, and without a match the result is null. The pointer is into the
// public list and lives as long as it does.
const FONTMETRICS* find_public_font(const FATTRS& attrs) {
    std::string_view face = name_of(attrs.szFacename);
    for (const FONTMETRICS& fm : public_fonts()) {
        if (name_of(fm.szFacename) != face) continue;
        if (attrs.lMatch == 0 || attrs.lMatch == fm.lMatch) return &fm;
    }
    return nullptr;
}

// These values repeat those of system_font_metrics and must stay in step with them. lMatch stays
// 0, so find_public_font goes by the face name alone.
FATTRS default_font_attrs() {
    FATTRS attrs{};
    attrs.usRecordLength = sizeof(FATTRS);
    copy_name(attrs.szFacename, kSystemFontFace);
    attrs.usCodePage = 850;
    attrs.lMaxBaselineExt = 16;
    attrs.lAveCharWidth = 8;
    attrs.fsType = 0;
    return attrs;
}

}  // namespace pm::gpi

// Reports the public fonts of a face name (all fonts without one). *plReqFonts asks for at most
// that many records of lMetricsLength bytes each and is set to the number delivered; the
// result is the number of matching fonts not delivered.
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics) {
    using namespace pm::gpi;
    // Bad arguments are refused before *plReqFonts is changed.
    if (!pm::painter_from_hps(hps) || !plReqFonts || *plReqFonts < 0 || lMetricsLength < 0)
        return GPI_ALTERROR;
    // A null buffer is accepted when nothing would be written, that is with a count or a record
    // length of 0.
    if (*plReqFonts > 0 && lMetricsLength > 0 && !afmMetrics) return GPI_ALTERROR;
    std::vector<const FONTMETRICS*> found;
    // Without QF_PUBLIC nothing is found, and both the count and the result are 0.
    if (flOptions & QF_PUBLIC) {
        for (const FONTMETRICS& fm : public_fonts())
            if (!pszFacename || name_of(fm.szFacename) == std::string_view(pszFacename)) found.push_back(&fm);
    }
    auto total = static_cast<LONG>(found.size());
    // With 3 matches and room for 2, 2 are delivered and the result is 1. Asking for 0 gives the
    // total, which tells a caller how much room to provide.
    LONG delivered = std::min(*plReqFonts, total);
    // Each copy is cut to the shorter of the two record sizes, while records stay lMetricsLength
    // apart. With longer caller records the bytes after each FONTMETRICS are left untouched.
    auto record = std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof(FONTMETRICS));
    auto* out = reinterpret_cast<BYTE*>(afmMetrics);
    for (LONG i = 0; i < delivered && record > 0; ++i)
        std::memcpy(out + static_cast<std::size_t>(i) * static_cast<std::size_t>(lMetricsLength),
                    found[static_cast<std::size_t>(i)], record);
    *plReqFonts = delivered;
    return total - delivered;
}
