// The edit control's transfer forms: program text, code page 850 with a stand-in for every
// character the code page lacks (stand_in.h), each stand-in one character of the control; "¤"
// itself is written coded only where hex digits follow it, so that code page 850 text without
// stand-ins comes back byte for byte. In
// MLFIE_CFTEXT CR LF and a lone LF each become a line break on import, remembered with the line
// end it had, and a lone CR stays a character of the text; in MLFIE_NOTRANS the bytes pass
// unchanged and LF is the line break. On export every line break is written with its own line
// end, so that a file comes back byte for byte.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

enum class TransferFormat { CfText, NoTrans };

// The line end that line breaks made in the control (typed, pasted, inserted) take.
LineEnd new_line_end(TransferFormat format);

// Writes the text that the transfer bytes stand for to out, which has room for as many
// characters as there are bytes (the text never has more); answers how many it wrote.
// line_ends, when given, receives the line end of each of its line breaks.
std::size_t write_imported(std::string_view bytes, TransferFormat format, char32_t* out,
                           std::vector<LineEnd>* line_ends = nullptr);
// The same text as a string of its own.
Chars import_text(std::string_view bytes, TransferFormat format, std::vector<LineEnd>* line_ends = nullptr);

// Text pasted into the terminal: CR LF, a lone CR (what terminals send for Enter) and a lone
// LF each become a line break.
Chars pasted_text(std::string_view bytes);

// The size in transfer form of count characters from pos.
std::size_t format_length(const TextBuffer& text, std::size_t pos, std::size_t count);

struct ExportResult {
    std::size_t bytes = 0;  // written to the buffer
    std::size_t chars = 0;  // characters of the text they stand for
};

// A piece of text in transfer form, whole, every line break as the format writes one (for the
// clipboard and MLM_QUERYSELTEXT).
std::string export_string(CharsView text, TransferFormat format);

// Writes the text from pos on into out, as much as fits; a CR LF or a stand-in is never split.
ExportResult export_text(const TextBuffer& text, std::size_t pos, std::span<char> out);

}  // namespace pm::mle
