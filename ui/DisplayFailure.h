#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace dimmerlin {

// What the environment and Qt's own command-line options say about displays, as the program
// read them at start. An option wins over its variable, as it does in Qt.
struct DisplayEnvironment {
    QString Display;             // DISPLAY, or the -display option
    QString WaylandDisplay;      // WAYLAND_DISPLAY
    QString Platform;            // QT_QPA_PLATFORM, or the -platform option
    bool DisplayOption = false;  // Display came from -display
    bool PlatformOption = false; // Platform came from -platform
};

// Reads the variables and the program's arguments; Qt takes its options with one dash or two.
DisplayEnvironment CurrentDisplayEnvironment(int argc, const char* const* argv);

// Whether a display or a platform is named anywhere, so that Qt has something to try.
bool NamesADisplay(const DisplayEnvironment& environment);

// The scale factors the window can be shown at, through QT_SCALE_FACTOR.
inline constexpr double SmallestScaleFactor = 0.5;
inline constexpr double LargestScaleFactor = 8;

// The one line (without its newline) that says why QT_SCALE_FACTOR, set to `value`, leaves no
// usable window: not a number, or not from SmallestScaleFactor to LargestScaleFactor (Qt would
// show no window at 0, a dot at 0.001, a window larger than any screen at 100). Empty when it is
// unset, empty or usable.
QString ScaleFactorFailureMessage(const QByteArray& value);

// The same for QT_SCREEN_SCALE_FACTORS, read as Qt reads it: factors separated by ';', each
// plain (for the screens in order) or as screen-name=factor. Empty when it is unset, empty, or
// every factor in it is usable; Qt passes over the empty entries that a trailing ';' leaves.
QString ScreenScaleFactorsFailureMessage(const QByteArray& value);

// The one line (without its newline) that says why the window could not open and what to try,
// from everything Qt said while it failed to start its platform and its fatal message.
QString DisplayFailureMessage(const QString& qtMessages, const QString& fatal,
                              const DisplayEnvironment& environment);

// Holds back Qt's messages while the application object is being made and the window first
// shown. When Qt fails to start its platform (a display that is set but not there, an unknown
// QT_QPA_PLATFORM, a platform without a screen), it would print several lines and abort; instead
// the guard prints DisplayFailureMessage and exits with status 1. Once the window is shown, the
// held messages go out as they would have.
class DisplayFailureGuard {
public:
    // `environment` is what the program's start named, the display that Qt will try.
    explicit DisplayFailureGuard(const DisplayEnvironment& environment);
    ~DisplayFailureGuard();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    QtMessageHandler previous;
};

} // namespace dimmerlin
