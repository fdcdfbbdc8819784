// The program icon decoded from its stored form.
#include "pm/gpi/icon.h"

#include <gtest/gtest.h>

#include <vector>

#include "pm/core/resources.h"
#include "resources/ids.h"

namespace {

// Checks that the stored main window icon decodes to a partly transparent picture, and that the
// decoder rejects the same bytes once they are damaged.
TEST(ProgramIcon, DecodesWithAPictureInsideATransparentBorder) {
    const auto icon = pm::gpi::load_icon(ID_MAINWND);
    ASSERT_TRUE(icon);
    int opaque = 0;
    for (const auto& pixel : icon->pixels) opaque += pixel.has_value();
    // Both bounds matter: a picture lost in decoding gives too few opaque pixels, and an ignored
    // transparency mask makes all of them opaque.
    EXPECT_GT(opaque, 100);
    EXPECT_LT(opaque, pm::gpi::Icon::kSize * pm::gpi::Icon::kSize);
    EXPECT_FALSE(icon->at(0, 0));  // the corners lie outside the outline
}

TEST(ProgramIcon, DamagedFormsAreRefused) {
    const auto stored = pm::find_resource(pm::RT_POINTER, ID_MAINWND);
    ASSERT_TRUE(stored);
    std::vector<std::uint8_t> bytes(stored->begin(), stored->end());
    EXPECT_FALSE(pm::gpi::decode_icon(std::span(bytes).first(bytes.size() - 1)));
    // Each case alters a fresh copy, so just one thing is wrong with it.
    auto wrong_type = bytes;
    wrong_type[32] = 'B';
    EXPECT_FALSE(pm::gpi::decode_icon(wrong_type));
    auto wrong_depth = bytes;
    wrong_depth[46 + 10] = 8;
    EXPECT_FALSE(pm::gpi::decode_icon(wrong_depth));
}

}  // namespace
