/*
 * Checks how the load list is split into lines and which names it may hold. Each text goes into a
 * temporary file, from which zeileholen reads until it returns -1; istDateiname is asked directly
 * with good and bad names.
 */
#include "install/ladeliste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using install::zeileholen;

// Holds the text in an unnamed temporary file, rewound for reading and closed by the pointer's
// deleter.
struct Datei {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fh{std::tmpfile(), &std::fclose};
    explicit Datei(const std::string& inhalt) {
        std::fwrite(inhalt.data(), 1, inhalt.size(), fh.get());
        std::rewind(fh.get());
    }
};

struct Fall {
    const char* wozu;
    std::string inhalt;
    std::vector<std::string> zeilen;
};

TEST(Zeileholen, ReadsTheLinesOfALoadList) {
    const std::string lang(250, 'x');
    const Fall faelle[] = {
        {"line feeds", "kw36\nkw36.hlp\n", {"kw36", "kw36.hlp"}},
        {"last line without a line end", "kw36\nkw36.hlp", {"kw36", "kw36.hlp"}},
        {"Windows line ends", "kw36\r\nkw36.hlp\r\n", {"kw36", "kw36.hlp"}},
        {"carriage returns anywhere", "kw\r36\r\r\n", {"kw36"}},
        {"empty lines", "\n\nkw36\n", {"", "", "kw36"}},
        {"a line of 250 characters", lang + "\nnach\n", {lang.substr(0, 200), "nach"}},
        {"an empty file", "", {}},
        {"only a carriage return at the end", "kw36\n\r", {"kw36"}},
    };
    for (const Fall& fall : faelle) {
        // Adds the case's description to a failure, since all cases share one check.
        SCOPED_TRACE(fall.wozu);
        Datei datei(fall.inhalt);
        std::vector<std::string> zeilen;
        std::string zeile;
        while (zeileholen(datei.fh.get(), zeile, 200) != -1) zeilen.push_back(zeile);
        EXPECT_EQ(zeilen, fall.zeilen);
    }
}

// The result is the length kept plus one for the end mark, so an empty line gives 1 and differs
// from the end of the file, -1. With a limit of 4, "abcdef" gives "abcd" and 5; the rest "ef" is
// skipped, so the next call finds the end and empties the string.
TEST(Zeileholen, CountsTheEndMark) {
    Datei datei("\nabc\nabcdef");
    std::string zeile;
    EXPECT_EQ(zeileholen(datei.fh.get(), zeile, 200), 1);
    EXPECT_EQ(zeileholen(datei.fh.get(), zeile, 200), 4);
    EXPECT_EQ(zeileholen(datei.fh.get(), zeile, 4), 5);
    EXPECT_EQ(zeile, "abcd");
    EXPECT_EQ(zeileholen(datei.fh.get(), zeile, 200), -1);
    EXPECT_EQ(zeile, "");
}

TEST(IstDateiname, OnlyNamesRightInsideTheFolder) {
    for (const char* gut : {"kw36", "kw36.hlp", "beispiel plan.pla", ".versteckt", "...", "a\\b"})
        EXPECT_TRUE(install::istDateiname(gut)) << gut;
    using namespace std::string_literals;
    // The s suffix keeps the whole literal: "a\0b"s has three characters, while a plain char
    // pointer would end at the zero byte and pass as the good name "a".
    for (const std::string& schlecht :
         {""s, "."s, ".."s, "../kw36"s, "/etc/passwd"s, "unter/datei"s, "kw36/"s, "a\0b"s})
        EXPECT_FALSE(install::istDateiname(schlecht)) << schlecht;
}

}  // namespace
