// The edit control's transfer forms. In MLFIE_CFTEXT a line break is CR LF: on import CR LF
// and a lone LF become a line break and a lone CR stays a character of the text, so that
// every CR LF file comes back byte for byte; on export each line break is written as CR LF.
// In MLFIE_NOTRANS the bytes pass unchanged and LF is the line break.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

enum class TransferFormat { CfText, NoTrans };

// The text that the transfer bytes stand for.
std::string import_text(std::string_view bytes, TransferFormat format);

// Text pasted into the terminal: CR LF, a lone CR (what terminals send for Enter) and a lone
// LF each become a line break.
std::string pasted_text(std::string_view bytes);

// The size in transfer form of count characters from pos.
std::size_t format_length(const TextBuffer& text, std::size_t pos, std::size_t count, TransferFormat format);

struct ExportResult {
    std::size_t bytes = 0;  // written to the buffer
    std::size_t chars = 0;  // characters of the text they stand for
};

// A piece of text in transfer form, whole (for the clipboard and MLM_QUERYSELTEXT).
std::string export_string(std::string_view text, TransferFormat format);

// Writes the text from pos on into out, as much as fits; a CR LF is never split.
ExportResult export_text(const TextBuffer& text, std::size_t pos, std::span<char> out, TransferFormat format);

}  // namespace pm::mle
