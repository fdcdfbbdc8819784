// Text conversions between code page 850 and UTF-8 for the program's files, on the shared table.
#include <cstring>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "pm/display/cp850.h"

namespace pm {
namespace {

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
        const display::Utf8Step step = display::decode_utf8(utf8);
        if (step.status != display::Utf8Step::Status::Char) return ERROR_INVALID_DATA;
        if (const auto byte = display::unicode_to_cp850(step.code_point))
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
    return deliver(display::cp850_to_utf8(std::string_view(static_cast<const char*>(pIn), cbIn)), pOut, cbOut,
                   pcbOut);
}
