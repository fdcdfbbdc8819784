// German prose in UTF-8: everyday words, typographic quotes, dashes, the euro sign, foreign names
// and now and then an emoji, one sentence a line.
#include "tools/sample_document/utf8_prose.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/sample_document/prose.h"
#include "tools/sample_document/random.h"

namespace sample_document {
namespace {

// About half of the words hold a character that code page 850 lacks.
constexpr std::u8string_view kWords =
    u8"und der die das mit für aus bei über Grüße Straße schön Käse Brötchen Bäckerei natürlich morgen "
    u8"„Hallo“ „bitte“ ‚gern‘ – — … 5 € 120 € 3,50 € Łódź Kraków Gdańsk Dvořák Plzeň Škoda Žilina Brașov "
    u8"Œuvre naïve ≈ ≤ → ½ ™ • ° ™ Straßenbahn Überraschung Fußgängerzone 😀 🚲 Ärger Öl Übung Tschüß";

std::vector<std::string> words() {
    std::vector<std::string> out;
    const std::string_view all(reinterpret_cast<const char*>(kWords.data()), kWords.size());
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find(' ', start), all.size());
        out.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Characters, not bytes: a UTF-8 sequence counts once.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string utf8_prose(std::uint64_t seed) {
    const std::vector<std::string> vocabulary = words();
    Random random(seed);
    std::string document;
    document.reserve(kDocumentBytes);
    for (;;) {
        const std::size_t target = kShortestLine + random.below(kLongestLine - kShortestLine + 1);
        std::string line;
        while (characters(line) < target) {
            if (!line.empty()) line += ' ';
            line += vocabulary[random.below(vocabulary.size())];
        }
        line += ".\n";
        if (document.size() + line.size() > kDocumentBytes) break;
        document += line;
    }
    // The last line filled up to the size, and without a line end.
    document.pop_back();
    document.append(kDocumentBytes - document.size(), '.');
    if (document.size() != kDocumentBytes) throw std::logic_error("the document came out at the wrong size");
    return document;
}

}  // namespace sample_document
