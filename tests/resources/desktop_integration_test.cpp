// What the desktop's menus show of the program: its launcher entry and its icon pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pm/formats/crc32.h"
#include "tests/support/run_tool.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns PNG icon pictures from the build directory back into pixels to compare the sizes with one
// another, and runs outside validators on the launcher entry and the metainfo. icon_picture gives
// the path, read_png decodes the file with read_bytes and be32, and the tests compare the pixel
// lists. The 32-pixel picture is the reference: the larger ones must repeat its pixels and the
// 16-pixel one must mix them. An unreadable file gives an empty Picture, so the tests assert the
// pixel count before they index.
Bytes read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// PNG stores its numbers with the highest byte first: 00 00 00 20 gives 32. The caller must make
// sure that at + 3 lies inside b.
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
           b[at + 3];
}

// A PNG of the writer's form (one IDAT of stored deflate blocks, RGBA, no filters): its size and
// pixels as 0xAARRGGBB, after checking every chunk's checksum.
struct Picture {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

Picture read_png(const std::filesystem::path& path) {
    const Bytes file = read_bytes(path);
    Picture picture;
    EXPECT_GE(file.size(), 8u) << path;
    // EXPECT_GE only records the failure and goes on, so this return keeps the signature check
    // from reading past a short file.
    if (file.size() < 8) return picture;
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    Bytes raw;
    // A chunk is a length, a type, the body and a checksum, so it takes 12 bytes besides its body.
    // IHDR with its 13 bytes starts at 8 and puts the next chunk at 33.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = be32(file, at);
        const std::string type(file.begin() + static_cast<long>(at + 4),
                               file.begin() + static_cast<long>(at + 8));
        const std::span<const std::uint8_t> body(file.data() + at + 8, length);
        // The checksum covers the type and the body but not the length, hence the start at + 4 and
        // the 4 extra bytes.
        EXPECT_EQ(pm::crc32(std::span(file.data() + at + 4, length + 4)), be32(file, at + 8 + length))
            << type;
        if (type == "IHDR") {
            picture.width = be32(file, at + 8);
            picture.height = be32(file, at + 12);
            EXPECT_EQ(body[8], 8);  // bits per channel
            EXPECT_EQ(body[9], 6);  // RGBA
        }
        if (type == "IDAT")
            for (std::size_t block = 2; block + 5 <= body.size();) {  // after the zlib header
                // A stored block has one header byte, its size with the low byte first, and the
                // size's complement, which is passed over here. The bytes 20 10 (hex) give 4128,
                // the raw size of a 32 by 32 picture.
                const std::size_t size = body[block + 1] | body[block + 2] << 8;
                raw.insert(raw.end(), body.begin() + static_cast<long>(block + 5),
                           body.begin() + static_cast<long>(block + 5 + size));
                // The lowest header bit marks the last block; what follows it is the zlib
                // checksum, not another block.
                if (body[block] & 1) break;
                block += 5 + size;
            }
        at += 12 + length;
    }
    for (std::uint32_t y = 0; y < picture.height; ++y)
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            // Each row starts with one filter byte, skipped by the 1s. With a width of 32 a row
            // takes 129 bytes, so pixel (2,1) begins at 129 + 1 + 8 = 138.
            const std::size_t p = y * (1 + 4 * picture.width) + 1 + 4 * x;
            // Data shorter than the header promises leaves fewer pixels, which the tests notice by
            // the count.
            if (p + 3 >= raw.size()) return picture;
            picture.pixels.push_back(std::uint32_t{raw[p + 3]} << 24 | std::uint32_t{raw[p]} << 16 |
                                     std::uint32_t{raw[p + 1]} << 8 | raw[p + 2]);
        }
    return picture;
}

std::filesystem::path icon_picture(int size) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return std::filesystem::path(MORVEX_BUILD_DIR) / "resources" / "icons" / folder / "apps" / "morvex.png";
}

// IEND has no body, so its checksum is taken over the four type letters alone.
TEST(DesktopIcons, TheChecksumIsTheOnePngFilesUse) {
    const std::string iend = "IEND";
    EXPECT_EQ(pm::crc32(std::span(reinterpret_cast<const std::uint8_t*>(iend.data()), iend.size())),
              0xAE426082u);
}

TEST(DesktopIcons, LargerPicturesShowTheIconsPixelUnderEachPixel) {
    const Picture small = read_png(icon_picture(32));
    ASSERT_EQ(small.width, 32u);
    ASSERT_EQ(small.pixels.size(), 32u * 32u);
    EXPECT_EQ(small.pixels[0] >> 24, 0u);  // the corner is transparent
    EXPECT_TRUE(
        std::any_of(small.pixels.begin(), small.pixels.end(), [](auto p) { return p >> 24 == 0xFF; }));
    for (int size : {48, 64, 128}) {
        const Picture large = read_png(icon_picture(size));
        ASSERT_EQ(large.width, static_cast<std::uint32_t>(size));
        ASSERT_EQ(large.pixels.size(), static_cast<std::size_t>(size * size));
        // The division rounds down before the row is multiplied by 32. At size 48, pixel (5,3)
        // comes from column 160 / 48 = 3 and row 96 / 48 = 2, so from index 67.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(large.pixels[static_cast<std::size_t>(y * size + x)],
                          small.pixels[static_cast<std::size_t>((y * 32 / size) * 32 + x * 32 / size)])
                    << size << ": " << x << "," << y;
    }
}

TEST(DesktopIcons, TheSmallPictureMixesEachSquareOfFourPixels) {
    const Picture small = read_png(icon_picture(32));
    const Picture tiny = read_png(icon_picture(16));
    ASSERT_EQ(small.pixels.size(), 32u * 32u);
    ASSERT_EQ(tiny.width, 16u);
    ASSERT_EQ(tiny.pixels.size(), 16u * 16u);
    int uniform = 0;
    for (std::size_t y = 0; y < 16; ++y)
        for (std::size_t x = 0; x < 16; ++x) {
            // Pixel (3,2) of the tiny picture covers columns 6 and 7 of rows 4 and 5, so indices
            // 134, 135, 166 and 167.
            const std::uint32_t square[] = {
                small.pixels[2 * y * 32 + 2 * x], small.pixels[2 * y * 32 + 2 * x + 1],
                small.pixels[(2 * y + 1) * 32 + 2 * x], small.pixels[(2 * y + 1) * 32 + 2 * x + 1]};
            const int opaque = static_cast<int>(std::count_if(std::begin(square), std::end(square),
                                                              [](std::uint32_t p) { return p >> 24 != 0; }));
            // A source pixel counts as opaque as soon as its alpha is not 0. One to four of them
            // give 63, 127, 191 and 255, rounded down.
            EXPECT_EQ(tiny.pixels[y * 16 + x] >> 24, 255u * opaque / 4) << x << "," << y;
            if (std::count(std::begin(square), std::end(square), square[0]) == 4) {
                // Colours are compared only where all four pixels agree, as the mixture must then
                // be that same value.
                EXPECT_EQ(tiny.pixels[y * 16 + x], square[0]) << x << "," << y;
                ++uniform;
            }
        }
    // Without this count the colour comparison could pass by never having run.
    EXPECT_GT(uniform, 16) << "the picture has squares of one colour";
}

TEST(DesktopEntry, TheLauncherEntryAndTheMetainfoAreValid) {
    // program is the bare name looked up on the path, while command may add options to it.
    const struct {
        const char* program;
        const char* command;
        const char* file;
        const char* package;
    } cases[] = {
        {"desktop-file-validate", "desktop-file-validate", "morvex.desktop", "desktop-file-utils"},
        {"appstreamcli", "appstreamcli validate --no-net --no-color", "morvex.metainfo.xml", "appstream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (!is_on_path(c.program)) GTEST_SKIP() << c.program << " is needed (Debian: " << c.package << ")";
        const ToolResult r =
            run_tool(std::string(c.command) + " " + quoted(source_root() / "resources" / c.file));
        EXPECT_EQ(r.exit_code, 0) << r.output;
        // Neither errors nor warnings; appstreamcli also names its notes and says it succeeded.
        for (const char* flagged : {"E: ", "W: ", "error", "warning"})
            EXPECT_EQ(r.output.find(flagged), std::string::npos) << r.output;
    }
}

}  // namespace
