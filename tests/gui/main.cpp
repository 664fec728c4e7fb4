#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // kw36.ini of the tests (page setup, the plans last used) and the
    // recovery copies are their own.
    const QTemporaryDir einstellungen, zustand;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", zustand.path().toLocal8Bit());
    // The tests close their windows; the application's loop never ran and
    // must not be told to end.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
