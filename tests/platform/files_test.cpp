// Files on the local file system: a write replaces a file completely or not
// at all.
#include <grp.h>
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
#include "support/kind.h"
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

// Everything that is no regular file is refused, and at once: a FIFO without
// a writer or a device must not keep the program waiting.
TEST_F(SystemFilesTest, OpensOnlyRegularFilesWithoutWaiting) {
    const std::string pfad = put("plan.pla", std::string("a\0b", 3));
    ASSERT_EQ(::mkfifo((folder / "fifo.pla").c_str(), 0600), 0);
    fs::create_directory(folder / "ordner.pla");
    struct Fall {
        std::string pfad;
        bool offen;
    };
    const std::vector<Fall> faelle = {
        {pfad, true},
        {(folder / "fehlt.pla").string(), false},
        {(folder / "ordner.pla").string(), false},
        {(folder / "fifo.pla").string(), false},
        {"/dev/zero", false},
    };
    for (const Fall& f : faelle) {
        const int r = scripted::imKind([&] { return files.open(f.pfad) ? 1 : 0; });
        EXPECT_EQ(r, f.offen ? 1 : 0) << f.pfad;
    }
}

TEST_F(SystemFilesTest, AFileIsReadFromItsStart) {
    const std::string pfad = put("plan.pla", std::string("a\0bcd", 5));
    std::unique_ptr<platform::InputFile> datei = files.open(pfad);
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->size(), 5u);
    std::vector<std::uint8_t> puffer(3);
    EXPECT_EQ(datei->read(puffer), 3u);
    EXPECT_EQ(puffer, (std::vector<std::uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(datei->read(puffer), 2u);
    EXPECT_EQ(datei->read(puffer), 0u);
}

// A save writes a new file and renames it over the old one, which the old
// file's mode does not prevent: a file the user may not write is refused as
// opening it for writing would refuse it. Root may write any file. The user
// is nobody in a child, so that the test shows it also when run by root; the
// folder is open to all, so that only the check refuses.
TEST_F(SystemFilesTest, AWriteProtectedFileIsNotReplaced) {
    constexpr uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    fs::permissions(folder, fs::perms::all);
    struct Fall {
        fs::perms modus;
        bool alsroot;
        platform::FileResult erwartet;
    };
    const Fall faelle[] = {
        {fs::perms::owner_read | fs::perms::group_read, false, platform::FileResult::notCreated},
        {fs::perms::owner_read | fs::perms::owner_write, false, platform::FileResult::ok},
        {fs::perms::owner_read, true, platform::FileResult::ok},
    };
    for (const Fall& f : faelle) {
        if (f.alsroot && !root) continue;
        const std::string pfad = put("plan.pla", "alt");
        fs::permissions(pfad, f.modus);
        if (root && !f.alsroot) {
            ASSERT_EQ(::chown(pfad.c_str(), nobody, nobody), 0);
        }
        const int r = scripted::imKind([&] {
            if (root && !f.alsroot &&
                (::setresgid(nobody, nobody, nobody) != 0 ||
                 ::setresuid(nobody, nobody, nobody) != 0))
                return 99;
            return static_cast<int>(write(pfad, "neu"));
        });
        EXPECT_EQ(r, static_cast<int>(f.erwartet)) << static_cast<int>(f.modus);
        EXPECT_EQ(get("plan.pla"), f.erwartet == platform::FileResult::ok ? "neu" : "alt");
        EXPECT_EQ(names(), std::vector<std::string>{"plan.pla"});
        fs::remove(pfad);
    }
}

// A group folder (0775) and a plan in it of the first planner (0664): a
// second planner of the group saves it. The file keeps its owner, group and
// mode, since the second may not give a new file another's owner: it is
// written in place after a copy of its old bytes, which goes again. Root may
// give a new file any owner: it replaces the file as any save does.
class Gruppenordner : public SystemFilesTest {
protected:
    static constexpr uid_t erster = 51001, zweiter = 51002;
    static constexpr gid_t gruppe = 51003, eigene = 51004;  // the group, the second's own

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can play two users";
        SystemFilesTest::SetUp();
        ASSERT_EQ(::chown(folder.c_str(), erster, gruppe), 0);
        fs::permissions(folder, fs::perms(0775));
        pfad = put("werk.pla", "der alte Plan");
        ASSERT_EQ(::chown(pfad.c_str(), erster, gruppe), 0);
        fs::permissions(pfad, fs::perms(0664));
    }
    // As the second planner, with a file size limit when one is given.
    int alszweiter(const std::string& text, rlim_t grenze = RLIM_INFINITY) {
        return scripted::imKind([&] {
            const gid_t gruppen[] = {gruppe};
            if (::setgroups(1, gruppen) != 0 || ::setresgid(eigene, eigene, eigene) != 0 ||
                ::setresuid(zweiter, zweiter, zweiter) != 0)
                return 99;
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{grenze, grenze};
            ::setrlimit(RLIMIT_FSIZE, &r);
            return static_cast<int>(write(pfad, text));
        });
    }
    void bleibt() {
        struct stat st {};
        ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, erster);
        EXPECT_EQ(st.st_gid, gruppe);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(names(), std::vector<std::string>{"werk.pla"});
    }
    std::string pfad;
};

TEST_F(Gruppenordner, ASaveByAnotherPlannerKeepsOwnerGroupAndMode) {
    EXPECT_EQ(alszweiter("der neue Plan, etwas l\xE4nger"),
              static_cast<int>(platform::FileResult::ok));
    EXPECT_EQ(get("werk.pla"), "der neue Plan, etwas l\xE4nger");
    bleibt();
    EXPECT_EQ(alszweiter("kurz"), static_cast<int>(platform::FileResult::ok));
    EXPECT_EQ(get("werk.pla"), "kurz");
    bleibt();
}

TEST_F(Gruppenordner, AWriteInPlaceThatFailsLeavesTheOldBytes) {
    EXPECT_EQ(alszweiter(std::string(100000, 'x'), 4096),
              static_cast<int>(platform::FileResult::notWritten));
    EXPECT_EQ(get("werk.pla"), "der alte Plan");
    bleibt();
}

TEST_F(Gruppenordner, RootsSaveKeepsOwnerGroupAndMode) {
    EXPECT_EQ(write(pfad, "von root"), platform::FileResult::ok);
    EXPECT_EQ(get("werk.pla"), "von root");
    bleibt();
}

// The new file is hidden beside the plan under the plan's name. A save that
// was killed leaves it there; the next save of the same plan removes it, and
// only what has exactly that form of name.
TEST_F(SystemFilesTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const std::string pfad = put("plan.pla", "alt");
    const int r = scripted::imKind([&] {
        std::unique_ptr<platform::OutputFile> neu = files.create(pfad);
        if (!neu || !neu->write(std::vector<std::uint8_t>(10, 'x'))) return 1;
        ::_exit(0);  // killed: the new file is neither committed nor removed
    });
    ASSERT_EQ(r, 0);
    std::vector<std::string> n = names();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].substr(0, 15), ".plan.pla.kw36-");
    EXPECT_EQ(n[0].size(), 21u);
    const std::vector<std::string> fremde = {".plan.pla.kw36-abc12", ".plan.pla.kw36-abc1234",
                                             ".anders.pla.kw36-abc123", "plan.pla.kw36-abc123",
                                             ".plan.pla.kw36-ab.123"};
    for (const std::string& f : fremde) put(f, "fremd");
    EXPECT_EQ(write(pfad, "neu"), platform::FileResult::ok);
    std::vector<std::string> bleiben = fremde;
    bleiben.push_back("plan.pla");
    std::sort(bleiben.begin(), bleiben.end());
    EXPECT_EQ(names(), bleiben);
    EXPECT_EQ(get("plan.pla"), "neu");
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
