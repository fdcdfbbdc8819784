// Shared pieces of the editor's scenario tests: a scratch directory, file contents, and the
// edit control's text read while the program runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/scripted_user.h"

namespace app_test {

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    // Writes a file (bytes as given) and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);
bool file_exists(const std::string& path);

// The editor's text in its transfer form (CR LF line ends); only while the program runs.
std::string editor_text();

// The status strip's row on an 80 x 25 screen, and its text for a line and column (1-based).
inline constexpr int kStatusRow = 2;
std::string status_text(int line, int column, bool modified);

}  // namespace app_test
