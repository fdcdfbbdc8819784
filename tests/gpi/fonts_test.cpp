// The graphics services: the device, its capabilities, the public fonts and their testing switch.
#include "pm/gpi/fonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/window.h"
#include "tests/support/window_system_test.h"

namespace {

// Drives the font queries and the font lookup against a live window's presentation space, which
// SetUp opens and TearDown releases around each test. The Gpi and Dev calls go through that
// handle, while pm::gpi::find_public_font takes no handle and sees the same list of fonts. A test
// that needs other fonts swaps the list with set_public_fonts_for_testing before its first query.
// That list belongs to no window, so TearDown has to drop it, or the next test would count the
// wrong fonts.
class Graphics : public test_support::WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        // The class must be registered before a window of it can be created, and both need the
        // hab_ that the base SetUp provides.
        ASSERT_TRUE(WinRegisterClass(hab_, "Plain", WinDefWindowProc, 0, 0));
        hwnd_ = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE, 0, 0, 80, 32, 0, HWND_TOP, 1, nullptr,
                                nullptr);
        hps_ = WinGetPS(hwnd_);
        // A fatal failure here makes the test framework skip the test body, but TearDown still
        // runs.
        ASSERT_NE(hps_, 0u);
    }
    void TearDown() override {
        // The presentation space goes back while its window system is still up; the base TearDown
        // comes last.
        WinReleasePS(hps_);
        pm::gpi::set_public_fonts_for_testing(std::nullopt);
        WindowSystemTest::TearDown();
    }

    // Asks for no records at all, so the return value, the number of matching fonts not delivered,
    // is the full count. The null buffer is acceptable only because nothing is requested.
    LONG count(PCSZ face, ULONG options = QF_PUBLIC) {
        LONG requested = 0;
        return GpiQueryFonts(hps_, options, face, &requested, sizeof(FONTMETRICS), nullptr);
    }

    HWND hwnd_ = 0;
    HPS hps_ = 0;
};

// Starts from the system font's metrics so that fields a test doesn't care about stay plausible.
// The face must be shorter than FACESIZE, as strcpy doesn't check. Tests give each font its own
// match number to tell which record came back.
FONTMETRICS font(const char* face, SHORT res, SHORT points, LONG match) {
    FONTMETRICS fm = pm::gpi::system_font_metrics();
    std::memset(fm.szFacename, 0, FACESIZE);
    std::strcpy(fm.szFacename, face);
    fm.sXDeviceRes = fm.sYDeviceRes = res;
    fm.sNominalPointSize = points;
    fm.lMatch = match;
    return fm;
}

TEST_F(Graphics, DeviceAndItsFontResolution) {
    HDC hdc = GpiQueryDevice(hps_);
    ASSERT_NE(hdc, 0u);
    LONG res[2] = {};
    EXPECT_TRUE(DevQueryCaps(hdc, CAPS_HORIZONTAL_FONT_RES, 1, &res[0]));
    EXPECT_TRUE(DevQueryCaps(hdc, CAPS_VERTICAL_FONT_RES, 1, &res[1]));
    EXPECT_EQ(res[0], 96);
    EXPECT_EQ(res[1], 96);
    LONG size[4] = {};
    // One call reads four consecutive capabilities, starting at CAPS_HEIGHT. The pixel and
    // character sizes agree with the font's cell: 400 / 25 = 16 high and 640 / 80 = 8 wide.
    EXPECT_TRUE(DevQueryCaps(hdc, CAPS_HEIGHT, 4, size));  // height, width, in characters
    EXPECT_EQ(size[0], 400);
    EXPECT_EQ(size[1], 640);
    EXPECT_EQ(size[2], 25);
    EXPECT_EQ(size[3], 80);
    EXPECT_EQ(GpiQueryDevice(0), 0u);
    EXPECT_FALSE(DevQueryCaps(0, CAPS_WIDTH, 1, size));
}

TEST_F(Graphics, TheOneSystemFontIsCountedAndDelivered) {
    EXPECT_EQ(count("System Monospaced"), 1);
    EXPECT_EQ(count(nullptr), 1);
    EXPECT_EQ(count("Courier"), 0);
    EXPECT_EQ(count("System Monospaced", QF_PRIVATE), 0);
    std::vector<FONTMETRICS> records(1);
    LONG number = 1;
    // One font matches and one is requested, so none is left over and the result is 0; `number`
    // comes back as the count delivered.
    EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC, "System Monospaced", &number, 228, records.data()), 0);
    EXPECT_EQ(number, 1);
    const FONTMETRICS& fm = records[0];
    EXPECT_STREQ(fm.szFacename, "System Monospaced");
    EXPECT_EQ(fm.sXDeviceRes, 96);
    EXPECT_EQ(fm.sYDeviceRes, 96);
    EXPECT_EQ(fm.sNominalPointSize, 100);
    EXPECT_EQ(fm.lAveCharWidth, 8);
    EXPECT_EQ(fm.lMaxBaselineExt, 16);
    EXPECT_EQ(fm.lMatch, pm::gpi::kSystemFontMatch);
}

TEST_F(Graphics, FewerRequestedThanThereAreLeavesTheRestCounted) {
    // Three of the four carry the wanted face. The one with resolution 120 counts as well, since
    // the query goes by name and not by resolution.
    pm::gpi::set_public_fonts_for_testing(std::vector<FONTMETRICS>{
        font("System Monospaced", 96, 80, 11), font("Other", 96, 100, 12),
        font("System Monospaced", 96, 100, 13), font("System Monospaced", 120, 100, 14)});
    EXPECT_EQ(count("System Monospaced"), 3);
    std::vector<FONTMETRICS> records(3);
    LONG number = 2;
    // Three match and two are delivered, which leaves 1. The records keep the order of the list
    // and skip "Other": 11, then 13.
    EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC, "System Monospaced", &number, 228, records.data()), 1);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(records[0].lMatch, 11);
    EXPECT_EQ(records[1].lMatch, 13);
    EXPECT_EQ(records[2].lMatch, 0);  // not written
}

TEST_F(Graphics, ShortRecordsAreCutAtTheirLength) {
    // Room for two records of 64 bytes, filled with a marker. Only one is requested, so byte 64,
    // the first after it, must keep the marker even though a full record is longer.
    std::vector<char> bytes(2 * 64, '\x55');
    LONG number = 1;
    EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC, "System Monospaced", &number, 64,
                            reinterpret_cast<PFONTMETRICS>(bytes.data())),
              0);
    // The face name starts at byte 32 and its 17 characters end before byte 64, so the cut record
    // still holds it whole.
    EXPECT_EQ(std::string(bytes.data() + 32, 17), "System Monospaced");
    EXPECT_EQ(bytes[64], '\x55');
}

TEST_F(Graphics, NoFontsAtAll) {
    // An empty vector means a list without fonts; it differs from the nullopt in TearDown, which
    // removes the substitute list.
    pm::gpi::set_public_fonts_for_testing(std::vector<FONTMETRICS>{});
    EXPECT_EQ(count("System Monospaced"), 0);
    FATTRS attrs = pm::gpi::default_font_attrs();
    EXPECT_EQ(pm::gpi::find_public_font(attrs), nullptr);
}

TEST_F(Graphics, BadArgumentsAreErrors) {
    LONG number = 0;
    // Errors give -1, so they can't be taken for 0, which means that nothing is left over. The
    // last case differs from count() only in requesting a record while passing no buffer for it.
    EXPECT_EQ(GpiQueryFonts(0, QF_PUBLIC, "System Monospaced", &number, 228, nullptr), -1);
    EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC, "System Monospaced", nullptr, 228, nullptr), -1);
    number = 1;
    EXPECT_EQ(GpiQueryFonts(hps_, QF_PUBLIC, "System Monospaced", &number, 228, nullptr), -1);
}

TEST_F(Graphics, LogicalFontsMatchByNumberAndFace) {
    pm::gpi::set_public_fonts_for_testing(std::vector<FONTMETRICS>{font("System Monospaced", 96, 80, 21),
                                                                   font("System Monospaced", 96, 100, 22)});
    FATTRS attrs = pm::gpi::default_font_attrs();
    attrs.lMatch = 22;
    ASSERT_NE(pm::gpi::find_public_font(attrs), nullptr);
    EXPECT_EQ(pm::gpi::find_public_font(attrs)->sNominalPointSize, 100);
    attrs.lMatch = 0;  // by the face alone: the first of that name
    EXPECT_EQ(pm::gpi::find_public_font(attrs)->lMatch, 21);
    // A match number that isn't 0 has to be found; there is no falling back to the face, although
    // two fonts bear it. Below, 22 exists but under another face, so both must agree.
    attrs.lMatch = 23;
    EXPECT_EQ(pm::gpi::find_public_font(attrs), nullptr);
    std::strcpy(attrs.szFacename, "Other");
    attrs.lMatch = 22;
    EXPECT_EQ(pm::gpi::find_public_font(attrs), nullptr);
}

}  // namespace
