/*
 * Runs platform::IniProfile on real files in a folder of the test's own, to which SetUp() directs
 * XDG_CONFIG_HOME. The tests write through the profile and then look at the result either through
 * read() or, past the profile, through file() and the directory itself. They cover lookup, layout
 * of the file and what a successful or failed replacement leaves behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/basic/basic.h"
#include "support/kind.h"
#include "support/scripted_platform.h"

namespace {

namespace fs = std::filesystem;

class IniProfileTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", dir.c_str(), 1); }
    std::string file() {
        // A missing file gives an empty string here, not an error.
        std::ifstream in(dir / "kw36" / "kw36.ini");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const scripted::Files dateien;  // for its folder of the test's own
    // Must stay below dateien, since members are initialized in the order of their declaration.
    const fs::path dir = dateien.folder;
    platform::IniProfile profile;
};

TEST_F(IniProfileTest, MissingFileGivesTheFallback) {
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Left", "2.0", 254), "2.0");
}

TEST_F(IniProfileTest, WrittenKeysReadBackCaseInsensitively) {
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", " 1.50"));
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Headline", "Plan &S"));
    ASSERT_TRUE(profile.write("kw36.ini", "OTHER", "Left", "9"));
    // Changes the line where it stands: Left stays ahead of Headline, and the key of the same name
    // in OTHER is untouched.
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", "3.00"));
    EXPECT_EQ(profile.read("kw36.ini", "page", "LEFT", "", 254), "3.00");
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Headline", "", 254), "Plan &S");
    EXPECT_EQ(profile.read("kw36.ini", "OTHER", "Left", "", 254), "9");
    // The spelling is that of write(), although "page" and "LEFT" found the value too.
    EXPECT_EQ(file(), "[PAGE]\nLeft=3.00\nHeadline=Plan &S\n[OTHER]\nLeft=9\n");
}

TEST_F(IniProfileTest, LongValuesAreCut) {
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Footline", std::string(300, 'x')));
    // The last argument bounds the length of the result: of 300 characters 254 come back.
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Footline", "", 254).size(), 254u);
}

// A write replaces the file as a save replaces a plan: its permissions and a
// link to it stay.
TEST_F(IniProfileTest, AWriteKeepsPermissionsAndLink) {
    // With this mask a new file would get mode 0644. The target is set to 0600 below, so a
    // replacement that forgot the old mode would show.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", "1"));
    const fs::path ziel = dir / "kw36" / "echt.ini";
    fs::rename(dir / "kw36" / "kw36.ini", ziel);
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(ziel, dir / "kw36" / "kw36.ini");
    // The new contents must go to echt.ini; a rename over kw36.ini itself would put a regular file
    // in place of the link.
    EXPECT_TRUE(profile.write("kw36.ini", "PAGE", "Left", "2"));
    ::umask(mask);
    EXPECT_TRUE(fs::is_symlink(dir / "kw36" / "kw36.ini"));
    EXPECT_EQ(file(), "[PAGE]\nLeft=2\n");
    EXPECT_EQ(fs::status(ziel).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The disk is full, made by a file size limit in a child: the write fails,
// the old profile stays whole and nothing is left beside it.
TEST_F(IniProfileTest, AFailedWriteKeepsTheOldProfile) {
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", "1"));
    const int r = scripted::imKind([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The 100000 characters below do not fit into 4096 bytes. With SIGXFSZ ignored the write
        // returns an error instead of ending the process, and the limit ends with the child.
        rlimit grenze{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        // The child reports success as 1, so the 0 expected below means that write() noticed the
        // failure.
        return profile.write("kw36.ini", "PAGE", "Footline", std::string(100000, 'x')) ? 1 : 0;
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(file(), "[PAGE]\nLeft=1\n");
    std::vector<fs::path> namen;
    for (const auto& e : fs::directory_iterator(dir / "kw36")) namen.push_back(e.path().filename());
    EXPECT_EQ(namen, std::vector<fs::path>{"kw36.ini"});
}

TEST_F(IniProfileTest, DefaultFolderIsInTheHomeConfig) {
    // HOME counts only when XDG_CONFIG_HOME is not set, so SetUp()'s value has to go first.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/planer", 1);
    EXPECT_EQ(platform::IniProfile::folder(), fs::path("/home/planer/.config/kw36"));
}

}  // namespace
