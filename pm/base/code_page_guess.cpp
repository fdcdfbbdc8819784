// Telling the 8-bit sets of text files apart by what their bytes above 0x7F read as.
#include "pm/base/code_page_guess.h"

#include <array>
#include <optional>

namespace pm {
namespace {

enum class Kind : std::uint8_t { Control, GermanLetter, Letter, RareLetter, Sign, Box, RareSign };

bool is_one_of(char32_t ch, std::u32string_view set) {
    return set.find(ch) != std::u32string_view::npos;
}

Kind kind_of(char32_t ch) {
    if (ch >= 0x80 && ch < 0xA0) return Kind::Control;
    if (is_one_of(ch, U"äöüßÄÖÜ")) return Kind::GermanLetter;
    if (is_one_of(ch, U"ªºµðÐþÞıƒ")) return Kind::RareLetter;
    if ((ch >= 0xC0 && ch <= 0x17F && ch != 0xD7 && ch != 0xF7)) return Kind::Letter;
    if (ch >= 0x2500 && ch <= 0x25A0) return Kind::Box;
    if (is_one_of(ch, U"¤¦¨¯¸¹¬\u00ADˆ˜‗†‡‰")) return Kind::RareSign;
    return Kind::Sign;
}

bool is_ascii_letter(unsigned char byte) {
    return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
}

bool is_small_letter(char32_t ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 0xDF && ch <= 0xFF && ch != 0xF7);
}

// A byte's score in a set; a control character gives nothing (the caller rules the set out).
struct Reading {
    bool possible = true;
    bool clean = true;  // no character that is unlikely in text
    long score = 0;
};

class SetReader {
public:
    SetReader(std::string_view bytes, EightBitSet set) : bytes_(bytes), set_(set) {}

    Reading read() {
        Reading reading;
        for (std::size_t i = 0; i < bytes_.size() && reading.possible; ++i) {
            if (static_cast<unsigned char>(bytes_[i]) < 0x80) continue;
            const int score = score_at(i, reading.possible);
            reading.score += score;
            if (score < 0) reading.clean = false;
        }
        return reading;
    }

private:
    // The kind of a byte above 0x7F, worked out on its first use.
    Kind kind_at(std::size_t i) {
        std::optional<Kind>& kind = kinds_[byte_at(i) - 0x80u];
        if (!kind) kind = kind_of(eight_bit_char(set_, byte_at(i)));
        return *kind;
    }
    unsigned char byte_at(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }

    bool letter_at(std::size_t i) {
        if (i >= bytes_.size()) return false;
        if (byte_at(i) < 0x80) return is_ascii_letter(byte_at(i));
        const Kind kind = kind_at(i);
        return kind == Kind::GermanLetter || kind == Kind::Letter || kind == Kind::RareLetter;
    }

    // Whether the letter at i goes on into the byte after it: a small letter before a capital
    // ends the word ("äZitat" is a quote before a word, not an umlaut in it).
    bool word_goes_on_after(std::size_t i) {
        if (!letter_at(i + 1)) return false;
        const unsigned char next = byte_at(i + 1);
        return !(next >= 'A' && next <= 'Z' && is_small_letter(eight_bit_char(set_, byte_at(i))));
    }

    bool same_three_from(std::size_t first) const {
        return first + 2 < bytes_.size() && bytes_[first] == bytes_[first + 1] &&
               bytes_[first] == bytes_[first + 2];
    }

    // Part of three or more of the same byte in a row: box lines and blocks, never a word.
    bool in_run(std::size_t i) const {
        return same_three_from(i) || (i >= 1 && same_three_from(i - 1)) || (i >= 2 && same_three_from(i - 2));
    }

    int score_at(std::size_t i, bool& possible) {
        const bool before = i > 0 && letter_at(i - 1);
        const bool after = word_goes_on_after(i);
        switch (kind_at(i)) {
            case Kind::Control:
                possible = false;
                return 0;
            case Kind::GermanLetter:
                return in_run(i) ? -1 : before || after ? 3 : 1;
            case Kind::Letter:
                return in_run(i) ? -1 : before || after ? 2 : 0;
            case Kind::RareLetter:
                return before || after ? 1 : -1;
            case Kind::Sign:
                return before && after ? -2 : before || after ? 2 : 1;
            case Kind::Box:
                return before || after ? -2 : 1;
            case Kind::RareSign:
                break;
        }
        return -1;
    }

    std::string_view bytes_;
    EightBitSet set_;
    std::array<std::optional<Kind>, 0x80> kinds_{};
};

}  // namespace

EightBitSet guess_eight_bit_set(std::string_view bytes, std::optional<EightBitSet> preferred) {
    if (preferred) {
        const Reading reading = SetReader(bytes, *preferred).read();
        if (reading.possible && reading.clean) return *preferred;
    }
    EightBitSet best = EightBitSet::Cp850;
    long best_score = 0;
    bool found = false;
    for (EightBitSet set :
         {EightBitSet::Latin1, EightBitSet::Latin9, EightBitSet::Windows1252, EightBitSet::Cp850}) {
        const Reading reading = SetReader(bytes, set).read();
        if (!reading.possible || (found && reading.score <= best_score)) continue;
        best = set;
        best_score = reading.score;
        found = true;
    }
    return best;
}

}  // namespace pm
