// The window's tests run on Qt's offscreen platform, so they need no display. Its screen is
// 800 by 800 unless configured; the window's designed place and size need a desktop-sized one.

#include "ProgramLanguage.h"

#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (!screens.open()) {
        return 1;
    }
    screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                                   "height": 1080, "logicalDpi": 96}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    // The window's English texts as a user reads them, whatever the locale of the test run.
    dimmerlin::InstallEnglishPlurals(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
