// GoogleTest main for the window tests: one application object on the offscreen platform, German
// locale as the tests' expectations assume.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication Anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
