// The window tests of shared plans: offscreen, with settings of their own.
// Started with "--planer ADDRESS" the program is the second planner of a
// test instead (fenster_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstring>
#include <string>

int zweiterplaner(const std::string& adresse);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool planer = argc == 3 && std::strcmp(argv[1], "--planer") == 0;
    const std::string adresse = planer ? argv[2] : "";
    QApplication app(argc, argv);
    // kw36.ini, the recovery copies and the copies of bases of the tests are
    // their own.
    const QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", einstellungen.path().toLocal8Bit());
    QApplication::setQuitOnLastWindowClosed(false);
    if (planer) return zweiterplaner(adresse);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
