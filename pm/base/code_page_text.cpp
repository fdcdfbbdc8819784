// Text conversions between code page 850 and UTF-8 for the program's files, on the shared table.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "pm/formats/cp850.h"

namespace pm {
namespace {

// The length of the run of ASCII bytes at the start: they are the same in both encodings.
std::size_t ascii_run(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

// Copies the converted text out, or only reports its length when there is nowhere to put it.
APIRET deliver(const std::string& text, PVOID pOut, ULONG cbOut, PULONG pcbOut) {
    *pcbOut = static_cast<ULONG>(text.size());
    if (!pOut) return NO_ERROR;
    if (text.size() > cbOut) return ERROR_BUFFER_OVERFLOW;
    std::memcpy(pOut, text.data(), text.size());
    return NO_ERROR;
}

}  // namespace
}  // namespace pm

APIRET DosUtf8ToCodePage(const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut, PULONG pcbOut) {
    using namespace pm;
    if (!pcbOut || (!pIn && cbIn)) return ERROR_INVALID_PARAMETER;
    std::string_view utf8(static_cast<const char*>(pIn), cbIn);
    std::string text;
    text.reserve(cbIn);
    bool missing = false;
    // Invalid bytes anywhere count before a missing character, so the whole text is read.
    while (!utf8.empty()) {
        const std::size_t ascii = ascii_run(utf8);
        text.append(utf8.substr(0, ascii));
        utf8.remove_prefix(ascii);
        if (utf8.empty()) break;
        const pm::Utf8Step step = pm::decode_utf8(utf8);
        if (step.status != pm::Utf8Step::Status::Char) return ERROR_INVALID_DATA;
        if (const auto byte = pm::unicode_to_cp850(step.code_point))
            text += static_cast<char>(*byte);
        else
            missing = true;
        utf8.remove_prefix(step.length);
    }
    if (missing) return ERROR_NO_TRANSLATION;
    return deliver(text, pOut, cbOut, pcbOut);
}

APIRET DosCodePageToUtf8(const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut, PULONG pcbOut) {
    using namespace pm;
    if (!pcbOut || (!pIn && cbIn)) return ERROR_INVALID_PARAMETER;
    return deliver(cp850_to_utf8(std::string_view(static_cast<const char*>(pIn), cbIn)), pOut, cbOut, pcbOut);
}
