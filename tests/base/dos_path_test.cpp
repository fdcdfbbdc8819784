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
        // Stand-ins give back the host's bytes; a coded backslash is no separator.
        {"C:\\tmp\\¤20ACuro.txt", NO_ERROR, "/tmp/\342\202\254uro.txt"},
        {"\\tmp\\x¤DCFF", NO_ERROR, "/tmp/x\377"},
        {"C:\\tmp\\a¤005Cb\\c", NO_ERROR, "/tmp/a\\b/c"},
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

TEST(DosPath, WhatCodePage850CannotShowInAHostPathGetsStandIns) {
    const struct {
        std::string host;
        const char* name;
    } cases[] = {
        {test_files::utf8(u8"/tmp/日本"), "C:\\tmp\\¤65E5¤672C"},  // characters code page 850 lacks
        {"/tmp/\232bersicht.txt", "C:\\tmp\\¤DC9Abersicht.txt"},   // a byte that is not UTF-8
        {"/tmp/a\\b", "C:\\tmp\\a¤005Cb"},                         // a backslash in a host name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::name_from_host_path(c.host), c.name) << c.host;
        std::string host;
        EXPECT_EQ(pm::host_path_from_name(c.name, host), NO_ERROR) << c.host;
        EXPECT_EQ(host, c.host);
    }
}

}  // namespace
