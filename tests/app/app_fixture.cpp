// Scratch directories, files and the running editor's text for the scenario tests.
#include "tests/app/app_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/editor_state.h"

namespace app_test {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvex-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(std::string_view name, std::string_view bytes) const {
    const std::string target = file(name);
    std::ofstream(target, std::ios::binary) << bytes;
    return target;
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool file_exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

std::string editor_text() {
    const ULONG length =
        ULONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1))));
    std::string text(length, '\0');
    IPT start = 0;
    ULONG count = length;
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(text.data()), MPFROMLONG(length));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&start), MPFROMP(&count));
    return text;
}

std::string status_text(int line, int column, bool modified) {
    char text[40];
    std::snprintf(text, sizeof text, "  Zeile: %-5d   Spalte: %-5d", line, column);
    if (modified) text[0] = '*';
    return text;
}

}  // namespace app_test
