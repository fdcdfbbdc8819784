// Temporary directories and files for tests.
#include "tests/support/temp_files.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "morvex-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string's own buffer, so pattern holds the real
    // name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Files the program made read-only must still go.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // Changing permissions follows links, so a link is skipped to leave its target alone. A
        // directory gets its rights here before the iterator steps into it.
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

fs::path TempDir::write(std::string_view name, std::string_view bytes) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out a failed open or write now; the stream's destructor would swallow it.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    return file;
}

std::optional<std::string> read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool file_exists(const fs::path& file) {
    std::error_code ignored;
    // Looks at the name itself without following it, so a link whose target is gone still counts
    // as existing.
    return fs::exists(fs::symlink_status(file, ignored));
}

// The old directory is saved before the change. If the change throws, the destructor does not run
// and nothing needs restoring.
WorkingDirectory::WorkingDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
}

WorkingDirectory::~WorkingDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace test_support
