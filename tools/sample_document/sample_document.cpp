// Reading the full-size sample document from where the build wrote it.
#include "tools/sample_document/sample_document.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sample_document {

std::filesystem::path path(Sample sample) {
    return sample == Sample::Utf8 ? MORVEX_UTF8_SAMPLE_DOCUMENT : MORVEX_SAMPLE_DOCUMENT;
}

std::string read(Sample sample) {
    std::ifstream in(path(sample), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the sample document " + path(sample).string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace sample_document
