#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/basic/basic.h"

namespace {

namespace fs = std::filesystem;

class IniProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kw36-ini-" + std::to_string(getpid()));
        fs::remove_all(dir);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file() {
        std::ifstream in(dir / "kw36" / "kw36.ini");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    platform::IniProfile profile;
};

TEST_F(IniProfileTest, MissingFileGivesTheFallback) {
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Left", "2.0", 254), "2.0");
}

TEST_F(IniProfileTest, WrittenKeysReadBackCaseInsensitively) {
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", " 1.50"));
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Headline", "Plan &S"));
    ASSERT_TRUE(profile.write("kw36.ini", "OTHER", "Left", "9"));
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Left", "3.00"));
    EXPECT_EQ(profile.read("kw36.ini", "page", "LEFT", "", 254), "3.00");
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Headline", "", 254), "Plan &S");
    EXPECT_EQ(profile.read("kw36.ini", "OTHER", "Left", "", 254), "9");
    EXPECT_EQ(file(), "[PAGE]\nLeft=3.00\nHeadline=Plan &S\n[OTHER]\nLeft=9\n");
}

TEST_F(IniProfileTest, LongValuesAreCut) {
    ASSERT_TRUE(profile.write("kw36.ini", "PAGE", "Footline", std::string(300, 'x')));
    EXPECT_EQ(profile.read("kw36.ini", "PAGE", "Footline", "", 254).size(), 254u);
}

TEST_F(IniProfileTest, DefaultFolderIsInTheHomeConfig) {
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/planer", 1);
    EXPECT_EQ(platform::IniProfile::folder(), fs::path("/home/planer/.config/kw36"));
}

}  // namespace
