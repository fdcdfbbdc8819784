// Case folding and word characters of code page 850.
#include "pm/formats/cp850_case.h"

#include <utility>

namespace pm {
namespace {

// Capital and small letter of each pair in code page 850 beyond ASCII.
constexpr std::pair<std::uint8_t, std::uint8_t> kLetterPairs[] = {
    {0x80, 0x87},  // Ç ç
    {0x9A, 0x81},  // Ü ü
    {0x90, 0x82},  // É é
    {0xB6, 0x83},  // Â â
    {0x8E, 0x84},  // Ä ä
    {0xB7, 0x85},  // À à
    {0x8F, 0x86},  // Å å
    {0xD2, 0x88},  // Ê ê
    {0xD3, 0x89},  // Ë ë
    {0xD4, 0x8A},  // È è
    {0xD8, 0x8B},  // Ï ï
    {0xD7, 0x8C},  // Î î
    {0xDE, 0x8D},  // Ì ì
    {0x92, 0x91},  // Æ æ
    {0xE2, 0x93},  // Ô ô
    {0x99, 0x94},  // Ö ö
    {0xE3, 0x95},  // Ò ò
    {0xEA, 0x96},  // Û û
    {0xEB, 0x97},  // Ù ù
    {0x9D, 0x9B},  // Ø ø
    {0xB5, 0xA0},  // Á á
    {0xD6, 0xA1},  // Í í
    {0xE0, 0xA2},  // Ó ó
    {0xE9, 0xA3},  // Ú ú
    {0xA5, 0xA4},  // Ñ ñ
    {0xC7, 0xC6},  // Ã ã
    {0xD1, 0xD0},  // Ð ð
    {0xE5, 0xE4},  // Õ õ
    {0xE8, 0xE7},  // Þ þ
    {0xED, 0xEC},  // Ý ý
};

// Letters without a partner: ÿ ƒ ª º ı ß µ.
constexpr std::uint8_t kSingleLetters[] = {0x98, 0x9F, 0xA6, 0xA7, 0xD5, 0xE1, 0xE6};

constexpr ByteTable make_identity() {
    ByteTable t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return t;
}

constexpr ByteTable make_fold() {
    ByteTable t = make_identity();
    for (int c = 'A'; c <= 'Z'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 'a');
    for (auto [capital, small] : kLetterPairs) t[capital] = small;
    return t;
}

constexpr ByteTable make_other_case() {
    ByteTable t = make_identity();
    for (int c = 'A'; c <= 'Z'; ++c) {
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c + 32);
        t[static_cast<std::size_t>(c + 32)] = static_cast<std::uint8_t>(c);
    }
    for (auto [capital, small] : kLetterPairs) {
        t[capital] = small;
        t[small] = capital;
    }
    return t;
}

constexpr std::array<bool, 256> make_word_chars() {
    std::array<bool, 256> w{};
    for (int c = '0'; c <= '9'; ++c) w[static_cast<std::size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        w[static_cast<std::size_t>(c)] = w[static_cast<std::size_t>(c + 32)] = true;
    for (auto [capital, small] : kLetterPairs) w[capital] = w[small] = true;
    for (auto single : kSingleLetters) w[single] = true;
    return w;
}

constexpr ByteTable kIdentity = make_identity();
constexpr ByteTable kFold = make_fold();
constexpr ByteTable kOtherCase = make_other_case();
constexpr std::array<bool, 256> kWordChars = make_word_chars();

}  // namespace

const ByteTable& fold_table() {
    return kFold;
}
const ByteTable& identity_table() {
    return kIdentity;
}
const ByteTable& other_case_table() {
    return kOtherCase;
}
bool is_word_char(std::uint8_t ch) {
    return kWordChars[ch];
}

bool same_character_ignoring_case(std::uint8_t a, std::uint8_t b) {
    return fold_case(a) == fold_case(b);
}

}  // namespace pm
