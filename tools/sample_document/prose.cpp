// German-like prose in code page 850: sentences of everyday words, one per line, each line
// filled to a length drawn from the seed.
#include "tools/sample_document/prose.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/sample_document/random.h"

namespace sample_document {
namespace {

// Everyday words, separated by spaces; compiled to code page 850, so every character is one byte.
constexpr std::string_view kWords =
    "am an da im so zu ob und der die das mit für vor aus bei neu gut Tür süß Maß Öl Haus über groß weiß "
    "früh Käse Brot Wald Zeit Fuß heiß oben Licht schön Bäume Wölfe Mühle Tasche Straße Grüße draußen "
    "Brücke Fenster gemütlich natürlich Schlüssel Bäckerei Frühling Gemüse fröhlich Märchen Übung "
    "Rückweg Spaziergang Nachbarin Kaffeetasse Wetterbericht Bürgersteig Schreibtisch Apfelbäume "
    "Sonnenschein Briefträger Küchentisch Fußgängerzone Straßenbahn Überraschung Gartenhäuschen "
    "Lebensmittelmarkt Wochenmarkt Kirschkuchen Geburtstagsgruß Mittagspause Haltestelle Zeile Spalte "
    "Datei Seite Absatz Wörter schreibt liest öffnet schließt sucht findet ändert trägt läuft wächst "
    "glänzt grüßt morgens abends heute gestern später wieder langsam ruhig hübsch dunkel kühl warm "
    "Großmutter Nachmittag Regenschirm Blumenbeet Hausaufgaben Fahrräder Stadtmauer Marktplatz Wanderweg "
    "Flussufer Sommerfest";

constexpr std::size_t kLongestFinalWord = 15;

// The words, and those of each length that can end a line, so that any length can be filled
// exactly.
struct Vocabulary {
    std::vector<std::string_view> words;
    std::array<std::vector<std::string_view>, kLongestFinalWord + 1> by_length;
};

Vocabulary vocabulary() {
    Vocabulary v;
    for (std::size_t start = 0; start < kWords.size();) {
        std::size_t end = std::min(kWords.find(' ', start), kWords.size());
        v.words.push_back(kWords.substr(start, end - start));
        start = end + 1;
    }
    for (std::string_view w : v.words)
        if (w.size() <= kLongestFinalWord) v.by_length[w.size()].push_back(w);
    for (std::size_t n = 2; n <= kLongestFinalWord; ++n)
        if (v.by_length[n].empty()) throw std::logic_error("no word of " + std::to_string(n) + " letters");
    return v;
}

char capital(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0x84:
            return static_cast<char>(0x8E);  // ä
        case 0x94:
            return static_cast<char>(0x99);  // ö
        case 0x81:
            return static_cast<char>(0x9A);  // ü
        default:
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

// Line lengths between the shortest and the longest that add up to the document's size.
std::vector<std::size_t> line_lengths(Random& random) {
    const std::size_t text = kDocumentBytes - 2 * (kLineCount - 1);
    std::vector<std::size_t> lengths(kLineCount);
    std::size_t sum = 0;
    for (auto& n : lengths) sum += n = kShortestLine + random.below(kLongestLine - kShortestLine + 1);
    while (sum != text) {
        std::size_t& n = lengths[random.below(kLineCount)];
        if (sum < text && n < kLongestLine) ++n, ++sum;
        if (sum > text && n > kShortestLine) --n, --sum;
    }
    return lengths;
}

// One sentence of exactly `length` characters, ending in a full stop.
std::string sentence(Random& random, std::size_t length, const Vocabulary& vocabulary) {
    auto any_word_up_to = [&](std::size_t most) {
        for (;;) {
            std::string_view w = vocabulary.words[random.below(vocabulary.words.size())];
            if (w.size() <= most) return w;
        }
    };
    std::string line(any_word_up_to(kLongestFinalWord));
    line[0] = capital(line[0]);
    for (;;) {
        const std::string_view separator = random.below(8) == 0 ? ", " : " ";
        // Room for the last word before the full stop.
        const std::size_t room = length - line.size() - separator.size() - 1;
        line += separator;
        if (room <= kLongestFinalWord) {
            const auto& fitting = vocabulary.by_length[room];
            line += fitting[random.below(fitting.size())];
            line += '.';
            return line;
        }
        // Leave room for a separator of two and a last word of two.
        line += any_word_up_to(room - 4);
    }
}

}  // namespace

std::string german_prose(std::uint64_t seed) {
    Random random(seed);
    const Vocabulary words = vocabulary();
    std::string document;
    document.reserve(kDocumentBytes);
    for (std::size_t length : line_lengths(random)) {
        if (!document.empty()) document += "\r\n";
        document += sentence(random, length, words);
    }
    if (document.size() != kDocumentBytes) throw std::logic_error("the document came out at the wrong size");
    return document;
}

}  // namespace sample_document
