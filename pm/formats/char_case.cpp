// Letter pairs and word characters beyond code page 850.
#include "pm/formats/char_case.h"

#include <cstdint>
#include <optional>

#include "pm/formats/cp850.h"
#include "pm/formats/cp850_case.h"

namespace pm {
namespace {

// Blocks where a capital and its small letter stand side by side: the capital at an even place
// (or an odd one, where odd_capital says so).
struct PairedBlock {
    char32_t first;
    char32_t last;
    bool odd_capital;
};
constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x0137, false}, {0x0139, 0x0148, true},  {0x014A, 0x0177, false}, {0x0179, 0x017E, true},
    {0x01DE, 0x01EF, false}, {0x01F8, 0x021F, false}, {0x0222, 0x0233, false}, {0x0460, 0x0481, false},
    {0x048A, 0x04BF, false}, {0x04D0, 0x052F, false}, {0x1E00, 0x1E95, false}, {0x1EA0, 0x1EFF, false},
};

// Ranges of characters that are no part of a word: punctuation, symbols, arrows, boxes and
// shapes, the wide scripts' punctuation, emoji, and the bytes that are not UTF-8.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kNoWord[] = {
    {0x2000, 0x2BFF}, {0x3000, 0x303F}, {0xDC80, 0xDCFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFF0F}, {0x1F000, 0x1FAFF},
};

}  // namespace

char32_t fold_char(char32_t ch) {
    if (const std::optional<std::uint8_t> byte = unicode_to_cp850(ch))
        return cp850_to_unicode(fold_case(*byte));
    if (ch == 0x0178) return 0x00FF;  // Ÿ
    if ((ch >= 0x0391 && ch <= 0x03AB && ch != 0x03A2) || (ch >= 0x0410 && ch <= 0x042F)) return ch + 0x20;
    if (ch >= 0x0400 && ch <= 0x040F) return ch + 0x50;
    for (const PairedBlock& block : kPairedBlocks) {
        if (ch < block.first || ch > block.last) continue;
        const bool capital = ((ch & 1) != 0) == block.odd_capital;
        return capital ? ch + 1 : ch;
    }
    return ch;
}

bool is_word_character(char32_t ch) {
    if (const std::optional<std::uint8_t> byte = unicode_to_cp850(ch)) return is_word_char(*byte);
    if (ch < 0x100) return false;  // the C1 controls
    for (const Range& range : kNoWord)
        if (ch >= range.first && ch <= range.last) return false;
    return true;
}

}  // namespace pm
