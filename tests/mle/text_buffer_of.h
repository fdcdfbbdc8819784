// A text buffer holding given bytes, for the tests of what works on a buffer.
#pragma once

#include <string_view>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

inline TextBuffer buffer_of(std::string_view text) {
    TextBuffer b;
    b.assign(text);
    return b;
}

}  // namespace pm::mle
