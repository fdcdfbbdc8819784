// Which 8-bit set a text file that is not UTF-8 is written in.
#pragma once

#include <optional>
#include <string_view>

#include "pm/formats/eight_bit_sets.h"

namespace pm {

// The set whose characters read best as Western European text: each byte above 0x7F counts by
// what it is in the set and beside what (a German umlaut inside a word most; a letter, a quote
// at a word's edge, a dash between words, box drawing off words; a small letter before a
// capital is no word; a control character rules the set out). The
// preferred set is taken whenever the file reads cleanly in it; ties go to ISO-8859-1, then
// ISO-8859-15, Windows-1252 and code page 850, which holds every file.
EightBitSet guess_eight_bit_set(std::string_view bytes, std::optional<EightBitSet> preferred);

}  // namespace pm
