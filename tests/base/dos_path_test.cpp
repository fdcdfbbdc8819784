// Names of drive C: translated to host paths and back.
#include "pm/base/dos_path.h"

#include <gtest/gtest.h>

#include "tests/base/utf8_text.h"

namespace {

struct NameCase {
    const char* name;
    APIRET rc;
    const char* host;
};

TEST(DosPath, NamesBecomeHostPaths) {
    const NameCase cases[] = {
        {"C:\\home\\anna\\brief.txt", NO_ERROR, "/home/anna/brief.txt"},
        {"c:/home/anna", NO_ERROR, "/home/anna"},
        {"C:\\home/anna\\x", NO_ERROR, "/home/anna/x"},
        {"\\tmp\\x", NO_ERROR, "/tmp/x"},
        {"/tmp/x", NO_ERROR, "/tmp/x"},
        {"texte\\brief.txt", NO_ERROR, "texte/brief.txt"},
        {"C:brief.txt", NO_ERROR, "brief.txt"},
        {"C:", NO_ERROR, "."},
        {"C:\\", NO_ERROR, "/"},
        {"\\\\texte\\x", NO_ERROR, "//texte/x"},
        {"a:\\x", ERROR_INVALID_DRIVE, ""},
        {"D:\\", ERROR_INVALID_DRIVE, ""},
        {"d:x", ERROR_INVALID_DRIVE, ""},
        {"1:x", ERROR_INVALID_DRIVE, ""},
        {"", ERROR_PATH_NOT_FOUND, ""},
        {"C:\\Büro\\Übersicht.txt", NO_ERROR, "/B\303\274ro/\303\234bersicht.txt"},  // in UTF-8
    };
    for (const NameCase& c : cases) {
        std::string host;
        EXPECT_EQ(pm::host_path_from_name(c.name, host), c.rc) << c.name;
        if (c.rc == NO_ERROR) {
            EXPECT_EQ(host, c.host) << c.name;
        }
    }
}

TEST(DosPath, OverlongNamesAreRefused) {
    std::string host;
    EXPECT_EQ(pm::host_path_from_name(std::string(259, 'x'), host), NO_ERROR);
    EXPECT_EQ(pm::host_path_from_name(std::string(260, 'x'), host), ERROR_FILENAME_EXCED_RANGE);
    // The limit counts the name's own characters, not the bytes of its host form.
    EXPECT_EQ(pm::host_path_from_name(std::string(259, '\x81'), host), NO_ERROR);
    EXPECT_EQ(host.size(), 518u);
}

TEST(DosPath, HostPathsBecomeNamesWithBackslashes) {
    EXPECT_EQ(pm::name_from_host_path("/home/anna/brief.txt"), "C:\\home\\anna\\brief.txt");
    EXPECT_EQ(pm::name_from_host_path("/"), "C:\\");
    EXPECT_EQ(pm::name_from_host_path(test_files::utf8(u8"/tmp/Größe")), "C:\\tmp\\Größe");
}

TEST(DosPath, HostPathsWithoutACodePage850FormHaveNoName) {
    const std::string japanese = test_files::utf8(u8"/tmp/日本");  // characters code page 850 lacks
    EXPECT_EQ(pm::name_from_host_path(japanese), std::nullopt);
    EXPECT_EQ(pm::name_from_host_path("/tmp/\232bersicht.txt"), std::nullopt);
}

}  // namespace
