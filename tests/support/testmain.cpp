#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Every test binary runs with a QApplication on the offscreen platform, so widget tests need
// no display and core tests see the same event loop and locale handling as the programs.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
