#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace dimmerlin {

// What the environment says about displays, as the program read it at start.
struct DisplayEnvironment {
    QString Display;        // DISPLAY
    QString WaylandDisplay; // WAYLAND_DISPLAY
    QString Platform;       // QT_QPA_PLATFORM
};

DisplayEnvironment CurrentDisplayEnvironment();

// The one line (without its newline) that says why the window could not open and what to try,
// from everything Qt said while it failed to start its platform and its fatal message.
QString DisplayFailureMessage(const QString& qtMessages, const QString& fatal,
                              const DisplayEnvironment& environment);

// Holds back Qt's messages while the application object is being made. When Qt fails to start
// its platform (a display that is set but not there, an unknown QT_QPA_PLATFORM), it would print
// several lines and abort; instead the guard prints DisplayFailureMessage and exits with status 1.
// Once the application stands, the held messages go out as they would have.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    QtMessageHandler previous;
};

} // namespace dimmerlin
