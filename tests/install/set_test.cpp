// The installation set that the build assembles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "install/kopieren.h"
#include "install/ladeliste.h"
#include "welt.h"

namespace {

using namespace testwelt;

// Must end with a slash, as file names are appended to it directly.
const std::string setup = KW36_SETUP_DIR;

// Reads with the installer's own function and line length, so the tests see the names the
// installer sees. A list that cannot be opened gives no names, which the first test catches.
std::vector<std::string> ladeliste() {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fh(
        std::fopen((setup + "kw36.ll").c_str(), "rb"), &std::fclose);
    std::vector<std::string> namen;
    if (!fh) return namen;
    std::string zeile;
    while (install::zeileholen(fh.get(), zeile, install::zeilenlaenge) != -1)
        namen.push_back(zeile);
    return namen;
}

TEST(Installationssatz, HoldsTheInstallerAndWhatItsLoadListNames) {
    EXPECT_EQ(access((setup + "kw36-install").c_str(), X_OK), 0);
    const auto namen = ladeliste();
    ASSERT_FALSE(namen.empty());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "readme.txt"), namen.end());
    for (const std::string& name : namen) {
        EXPECT_TRUE(install::istDateiname(name)) << name;
        EXPECT_TRUE(gibt(setup + name)) << name;
        // The installer and its load list belong to the set but are not themselves installed.
        EXPECT_NE(name, "kw36-install");
        EXPECT_NE(name, "kw36.ll");
    }
}

TEST(Installationssatz, InstallsCompletely) {
    // Built before the places are worked out, since it points HOME at a temporary folder and the
    // files are expected below it.
    Welt welt;
    Protokoll anzeige;
    install::Orte orte = install::orteAus(setup);
    ASSERT_EQ(install::dakop(anzeige, orte), 1);
    EXPECT_TRUE(anzeige.meldungen.empty());
    auto namen = ladeliste();
    // The listing of the target is sorted, so the list must be too. Equality then rules out
    // missing files, extra files and names listed twice.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(testwelt::namen(welt.ziel), namen);
    for (const std::string& name : namen) {
        EXPECT_EQ(lies(welt.ziel + "/" + name), lies(setup + name)) << name;
        EXPECT_EQ(modus(welt.ziel + "/" + name), modus(setup + name)) << name;
    }
}

}  // namespace
