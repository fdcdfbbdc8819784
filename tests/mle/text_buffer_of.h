// A text buffer holding given program text (code page 850 with stand-ins), and the conversions
// between such text and the control's characters, for the tests of what works on a buffer.
#pragma once

#include <string>
#include <string_view>

#include "pm/mle/text_buffer.h"
#include "pm/mle/transfer.h"

namespace pm::mle {

inline Chars chars_of(std::string_view text) {
    return import_text(text, TransferFormat::NoTrans);
}

inline std::string program_of(CharsView chars) {
    return export_string(chars, TransferFormat::NoTrans);
}

inline TextBuffer buffer_of(std::string_view text) {
    TextBuffer b;
    b.assign(chars_of(text));
    return b;
}

}  // namespace pm::mle
