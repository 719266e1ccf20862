// The program started where no window can open: a display that is set but not there, or a
// platform that does not exist. One line, exit status 1, never Qt's abort.

#include "DisplayFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

struct ProgramRun {
    QProcess::ExitStatus Status;
    int ExitCode;
    QString Error;
};

// Runs the program with these variables set (an empty value removes the variable) and these
// arguments.
ProgramRun RunProgram(const std::vector<std::pair<QString, QString>>& variables,
                      const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        if (value.isEmpty()) {
            environment.remove(name);
        } else {
            environment.insert(name, value);
        }
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DIMMERLIN_PATH), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// An X display number from `first` on that no server on this machine answers.
QString AbsentDisplay(int first = 977) {
    for (int number = first;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

void ExpectOneLine(const ProgramRun& run, const QString& start, const QString& advice) {
    EXPECT_EQ(run.Status, QProcess::NormalExit) << "crashed or aborted";
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Error.startsWith(start)) << run.Error.toStdString();
    EXPECT_TRUE(run.Error.contains(advice)) << run.Error.toStdString();
    EXPECT_EQ(run.Error.count(QLatin1Char('\n')), 1) << run.Error.toStdString();
}

TEST(DisplayFailureTest, AnXDisplayThatIsNotThere) {
    const QString display = AbsentDisplay();
    ExpectOneLine(RunProgram({{"DISPLAY", display}}),
                  "dimmerlin: cannot open the X display '" + display + "' (DISPLAY)", "xvfb-run");
}

TEST(DisplayFailureTest, AWaylandDisplayWithoutCompositor) {
    QTemporaryDir runtime;
    ExpectOneLine(
        RunProgram({{"WAYLAND_DISPLAY", "wayland-absent"}, {"XDG_RUNTIME_DIR", runtime.path()}}),
        "dimmerlin: ", "WAYLAND_DISPLAY");
}

TEST(DisplayFailureTest, AnUnknownPlatform) {
    ExpectOneLine(
        RunProgram({{"QT_QPA_PLATFORM", "no-such-platform"}, {"DISPLAY", AbsentDisplay()}}),
        "dimmerlin: there is no platform 'no-such-platform' (QT_QPA_PLATFORM)", "offscreen");
}

// Qt's own options choose the platform and the X display as well as the environment does.
TEST(DisplayFailureTest, QtOptionsNameThePlatform) {
    ExpectOneLine(RunProgram({}, {"-platform", "no-such-platform"}),
                  "dimmerlin: there is no platform 'no-such-platform' (-platform)", "offscreen");
    ExpectOneLine(RunProgram({}, {"--platform", "no-such-platform"}),
                  "dimmerlin: there is no platform 'no-such-platform' (-platform)", "offscreen");
}

// Without DISPLAY the window opens where -platform says; it runs until it is ended.
TEST(DisplayFailureTest, AnOffscreenPlatformOption) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DIMMERLIN_PATH), {"-platform", "offscreen"});
    ASSERT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    if (!ended) {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    EXPECT_FALSE(ended) << "exit " << process.exitCode() << ": "
                        << process.readAllStandardError().toStdString();
}

// The platform starts but has no screen, so the window cannot be shown.
TEST(DisplayFailureTest, APlatformWithoutScreens) {
    ExpectOneLine(RunProgram({{"QT_QPA_PLATFORM", "linuxfb:fb=/nonexistent/fb0"}}),
                  "dimmerlin: cannot open a window: ", "screen");
}

// The -display option overrides DISPLAY, and the message names the display actually tried.
TEST(DisplayFailureTest, ADisplayOptionOverDisplay) {
    const QString set = AbsentDisplay();
    const QString tried = AbsentDisplay(set.mid(1).toInt() + 1);
    const ProgramRun run = RunProgram({{"DISPLAY", set}}, {"-display", tried});
    ExpectOneLine(run, "dimmerlin: cannot open the X display '" + tried + "' (-display)",
                  "xvfb-run");
    EXPECT_FALSE(run.Error.contains(set)) << run.Error.toStdString();
    ExpectOneLine(RunProgram({}, {"--display", tried}),
                  "dimmerlin: cannot open the X display '" + tried + "' (-display)", "xvfb-run");
}

// A scale factor that leaves no usable window once left a process running with nothing to see
// and nothing said (0, -1, nan, inf, 1e9, 100), or a window of one pixel (0.001).
TEST(DisplayFailureTest, AScaleFactorWithoutAUsableWindow) {
    for (const char* factor :
         {"0", "-1", "nan", "inf", "1e9", "100", "0.001", "0.49", "8.01", "two", "1.5x"}) {
        SCOPED_TRACE(factor);
        ExpectOneLine(RunProgram({{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", factor}}),
                      QStringLiteral("dimmerlin: QT_SCALE_FACTOR '%1' ").arg(factor),
                      "from 0.5 to 8");
    }
}

TEST(DisplayFailureTest, ScaleFactorsTheWindowCanUse) {
    for (const char* factor : {"0.5", "1", " 1.5 ", "8", ""}) {
        EXPECT_TRUE(ScaleFactorFailureMessage(factor).isEmpty()) << factor;
    }
}

// The screens' own factors left no window (100, 1e9) or one of 300 by 1 pixels (0.01), and said
// nothing; Qt passes over a factor that is not a positive number. Each list names the factor it
// must be refused for, plain or after a screen's name.
TEST(DisplayFailureTest, AScreenScaleFactorWithoutAUsableWindow) {
    const std::vector<std::pair<const char*, const char*>> lists = {
        {"100", "100"},      {"1e9", "1e9"},
        {"0.01", "0.01"},    {"0", "0"},
        {"-2", "-2"},        {"nan", "nan"},
        {"two", "two"},      {"1.5;100", "100"},
        {"DP-1=1e9", "1e9"}, {"eDP-1=2;HDMI-1=0.01", "0.01"},
        {"DP-1=", ""},       {"2;;1.5x", "1.5x"},
    };
    for (const auto& [list, factor] : lists) {
        SCOPED_TRACE(list);
        ExpectOneLine(
            RunProgram({{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCREEN_SCALE_FACTORS", list}}),
            QStringLiteral("dimmerlin: QT_SCREEN_SCALE_FACTORS '%1' has the factor '%2', ")
                .arg(list, factor),
            "from 0.5 to 8");
    }
}

TEST(DisplayFailureTest, ScreenScaleFactorsTheWindowCanUse) {
    for (const char* list :
         {"0.5", "2", "1.5;2", " 1.5 ; 8 ", "2;", "DP-1=1.5;HDMI-1=2", "odd=name=1.25", ""}) {
        EXPECT_TRUE(ScreenScaleFactorsFailureMessage(list).isEmpty()) << list;
    }
}

} // namespace
} // namespace dimmerlin
