// Files on the local file system: a write replaces a file completely or not
// at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/basic/basic.h"
#include "support/scripted_platform.h"

namespace {

namespace fs = std::filesystem;

class SystemFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string vorlage = (fs::temp_directory_path() / "kw36-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
        folder = vorlage;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string put(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    std::string get(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }
    // Writes the text as the new contents of the file.
    platform::FileResult write(const std::string& pfad, const std::string& text) {
        return schreiben(files, pfad, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    static platform::FileResult schreiben(platform::Files& f, const std::string& pfad,
                                          const std::vector<std::uint8_t>& bytes) {
        std::unique_ptr<platform::OutputFile> neu = f.create(pfad);
        if (!neu) return platform::FileResult::notCreated;
        neu->write(bytes);
        return neu->commit();
    }

    scripted::Platform p;  // the memory that read() asks
    fs::path folder;
    platform::SystemFiles files;
};

TEST_F(SystemFilesTest, WriteReplacesTheFileAndKeepsItsPermissions) {
    const std::string pfad = put("plan.pla", "alt");
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(write(pfad, "neuer Inhalt"), platform::FileResult::ok);
    EXPECT_EQ(get("plan.pla"), "neuer Inhalt");
    EXPECT_EQ(names(), std::vector<std::string>{"plan.pla"});
    EXPECT_EQ(fs::status(pfad).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SystemFilesTest, ANewFileGetsTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    const std::string pfad = (folder / "neu.pla").string();
    EXPECT_EQ(write(pfad, "x"), platform::FileResult::ok);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(SystemFilesTest, ALinkStaysALinkToTheNewContents) {
    const std::string ziel = put("ziel.pla", "alt");
    fs::create_symlink(ziel, folder / "link.pla");
    EXPECT_EQ(write((folder / "link.pla").string(), "neu"), platform::FileResult::ok);
    EXPECT_TRUE(fs::is_symlink(folder / "link.pla"));
    EXPECT_EQ(get("ziel.pla"), "neu");
}

// Root may write into any folder, so the folder that refuses is one that
// cannot exist: its name is taken by a regular file.
TEST_F(SystemFilesTest, AFolderThatCannotHoldTheFileIsReported) {
    put("datei", "");
    EXPECT_EQ(write((folder / "datei" / "plan.pla").string(), "x"),
              platform::FileResult::notCreated);
    fs::create_directory(folder / "ordner");
    EXPECT_EQ(write((folder / "ordner").string(), "x"), platform::FileResult::notCreated);
    EXPECT_EQ(names(), (std::vector<std::string>{"datei", "ordner"}));
}

// A full disk, made by a file size limit in a child process: the write
// fails, the old file stays whole and nothing is left beside it.
TEST_F(SystemFilesTest, ANewFileNotCommittedLeavesNothing) {
    const std::string pfad = put("plan.pla", "alt");
    {
        std::unique_ptr<platform::OutputFile> neu = files.create(pfad);
        ASSERT_TRUE(neu);
        EXPECT_TRUE(neu->write(std::vector<std::uint8_t>(10, 'x')));
        EXPECT_EQ(names().size(), 2u);
    }
    EXPECT_EQ(get("plan.pla"), "alt");
    EXPECT_EQ(names(), std::vector<std::string>{"plan.pla"});
}

TEST_F(SystemFilesTest, AShortWriteKeepsTheOldFile) {
    const std::string pfad = put("plan.pla", "der alte Plan");
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        platform::SystemFiles f;
        const auto r = schreiben(f, pfad, std::vector<std::uint8_t>(100000, 'x'));
        ::_exit(r == platform::FileResult::notWritten ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(get("plan.pla"), "der alte Plan");
    EXPECT_EQ(names(), std::vector<std::string>{"plan.pla"});
}

TEST_F(SystemFilesTest, ReadsOnlyRegularFiles) {
    const std::string pfad = put("plan.pla", std::string("a\0b", 3));
    EXPECT_EQ(files.read(pfad), (std::vector<std::uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(files.read((folder / "fehlt.pla").string()), std::nullopt);
    EXPECT_EQ(files.read(folder.string()), std::nullopt);
    EXPECT_EQ(files.read("/dev/zero"), std::nullopt);
}

TEST_F(SystemFilesTest, TemporaryFilesAreNewAndPrivate) {
    const char* alt = std::getenv("TMPDIR");
    const std::string vorher = alt ? alt : "";
    ::setenv("TMPDIR", folder.c_str(), 1);
    const std::string a = files.temporary("pla");
    const std::string b = files.temporary("pla");
    if (alt)
        ::setenv("TMPDIR", vorher.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), folder);
    EXPECT_EQ(fs::path(a).filename().string().substr(0, 3), "pla");
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    files.remove(a);
    EXPECT_FALSE(fs::exists(a));
}

}  // namespace

namespace {

TEST(SystemFiles, TheProgramFileIsTheRunningProgram) {
    platform::SystemFiles files;
    EXPECT_EQ(files.programFile(), std::filesystem::read_symlink("/proc/self/exe").string());
}

}  // namespace
