// The window's tests run on Qt's offscreen platform, so they need no display. Its screen is
// 800 by 800 unless configured; the window's designed place and size need a desktop-sized one.

#include "ProgramLanguage.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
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
    // Settings of the run's own, so that every window starts as on its first start, whatever
    // the user has chosen; tests of a remembered choice write them here.
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        return 1;
    }
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    }
    // The window's English texts as a user reads them, whatever the locale of the test run.
    dimmerlin::InstallEnglishPlurals(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
