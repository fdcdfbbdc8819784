// Reading the full-size sample document from where the build wrote it.
#include "tools/sample_document/sample_document.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sample_document {

std::filesystem::path path() {
    return MORVEX_SAMPLE_DOCUMENT;
}

std::string read() {
    std::ifstream in(path(), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the sample document " + path().string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace sample_document
