/*
 * Turns Qt's failure to start its display platform into a single line on stderr, and checks the
 * scale-factor variables. DisplayFailureGuard installs HoldMessage as Qt's message handler, so
 * each message goes into heldMessages instead of out; a fatal one is joined with all held text,
 * passed to DisplayFailureMessage with the environment that CurrentDisplayEnvironment read,
 * printed, and the process exits with status 1. When no fatal message arrives, the guard's
 * destructor puts the previous handler back and replays the held messages through it. The guard
 * and the handler share both globals, so a second guard would clear what the first held.
 */
#include "DisplayFailure.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dimmerlin {

namespace {

constexpr const char* WithoutDisplay =
    "without a display, try: xvfb-run -s '-screen 0 1920x1080x24' dimmerlin";

// The context only points at its strings, so they are copied here to outlive the handler's call
// and be replayed by the destructor.
struct HeldMessage {
    QtMsgType Type;
    QString File;
    int Line;
    QString Function;
    QString Category;
    QString Text;
};

// Only the thread that makes the application object writes here, and only while it does.
std::vector<HeldMessage> heldMessages;
// What the guard names in its message: the display Qt was told to try.
DisplayEnvironment guardedEnvironment;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QString::fromUtf8(context.file), context.line,
                                QString::fromUtf8(context.function),
                                QString::fromUtf8(context.category), text});
        return;
    }
    // Qt's reason is often in earlier lines, such as which plugin was missing, so the held texts
    // are searched along with the fatal one.
    QString everything;
    for (const HeldMessage& message : heldMessages) {
        everything += message.Text + QLatin1Char('\n');
    }
    everything += text;
    const QString line =
        DisplayFailureMessage(everything, text, guardedEnvironment) + QLatin1Char('\n');
    // std::_Exit skips the flushing that exit does, so the line is flushed first.
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt is half set up: nothing of it may run on the way out.
    std::_Exit(1);
}

QString Quoted(const QString& value) {
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// A variable's value as it may go into one line on a terminal.
QString Printable(const QString& value) {
    // Control characters, newline and escape among them, become '?': "1\n2" prints as "1?2",
    // keeping the message on one line.
    return QString(value).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")),
                                  QStringLiteral("?"));
}

// Read as Qt reads a factor (surrounding blanks allowed); NaN fails both comparisons.
bool UsableScaleFactor(QStringView text) {
    bool isNumber = false;
    const double factor = text.trimmed().toDouble(&isNumber);
    return isNumber && factor >= SmallestScaleFactor && factor <= LargestScaleFactor;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment(int argc, const char* const* argv) {
    DisplayEnvironment environment{qEnvironmentVariable("DISPLAY"),
                                   qEnvironmentVariable("WAYLAND_DISPLAY"),
                                   qEnvironmentVariable("QT_QPA_PLATFORM")};
    // Starts past the program's name and stops before the last argument, so an option with no
    // value after it is not read; a later option overrides an earlier one.
    for (int index = 1; index + 1 < argc; ++index) {
        QByteArray option(argv[index]);
        // With one dash removed, --platform and -platform compare alike.
        if (option.startsWith("--")) {
            option.remove(0, 1);
        }
        if (option == "-platform") {
            // The increment passes over the value so it is not taken for an option.
            environment.Platform = QString::fromLocal8Bit(argv[++index]);
            environment.PlatformOption = true;
        } else if (option == "-display") {
            environment.Display = QString::fromLocal8Bit(argv[++index]);
            environment.DisplayOption = true;
        }
    }
    return environment;
}

bool NamesADisplay(const DisplayEnvironment& environment) {
    return !environment.Display.isEmpty() || !environment.WaylandDisplay.isEmpty() ||
           !environment.Platform.isEmpty();
}

QString ScaleFactorFailureMessage(const QByteArray& value) {
    const QString text = QString::fromLocal8Bit(value);
    // Blanks alone count as unset; " 2 " is usable, while "abc" or "0.1" gives the message.
    if (text.trimmed().isEmpty() || UsableScaleFactor(text)) {
        return {};
    }
    return QStringLiteral("dimmerlin: QT_SCALE_FACTOR '%1' is not a scale the window can be "
                          "shown at; give a number from %2 to %3, or unset it")
        .arg(Printable(text))
        .arg(SmallestScaleFactor)
        .arg(LargestScaleFactor);
}

QString ScreenScaleFactorsFailureMessage(const QByteArray& value) {
    const QString text = QString::fromLocal8Bit(value);
    // "1.5;2;" gives "1.5", "2" and an empty entry, which is passed over.
    for (const QStringView entry : QStringView(text).split(QLatin1Char(';'))) {
        if (entry.trimmed().isEmpty()) {
            continue;
        }
        // A screen's name may hold '=' itself; Qt takes the factor after the last one.
        const QStringView factor = entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1);
        // Only the first unusable factor is named.
        if (!UsableScaleFactor(factor)) {
            return QStringLiteral("dimmerlin: QT_SCREEN_SCALE_FACTORS '%1' has the factor '%2', "
                                  "which is not a scale the window can be shown at; give "
                                  "numbers from %3 to %4 (as '1.5;2' or 'DP-1=1.5;HDMI-1=2'), "
                                  "or unset it")
                .arg(Printable(text), Printable(factor.toString()))
                .arg(SmallestScaleFactor)
                .arg(LargestScaleFactor);
        }
    }
    return {};
}

QString DisplayFailureMessage(const QString& qtMessages, const QString& fatal,
                              const DisplayEnvironment& environment) {
    const QString prefix = QStringLiteral("dimmerlin: ");
    const QRegularExpression missingPlugin(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    // Every missing plugin named anywhere in Qt's messages is gathered, in the order Qt named
    // them.
    QStringList missing;
    for (const QRegularExpressionMatch& name : missingPlugin.globalMatch(qtMessages)) {
        missing << name.captured(1);
    }

    // Qt falls back to X when the platform it tried first is missing, so a failure to reach an
    // X server is the cause whenever it is there.
    if (qtMessages.contains(QLatin1String("could not connect to display"))) {
        // A named X display is reported first; DisplayOption decides whether the line names
        // -display or DISPLAY.
        if (!environment.Display.isEmpty()) {
            return prefix + QStringLiteral("cannot open the X display ") +
                   Quoted(environment.Display) +
                   (environment.DisplayOption ? QStringLiteral(" (-display)")
                                              : QStringLiteral(" (DISPLAY)")) +
                   QStringLiteral("; check that its X server runs and lets you in, or ") +
                   QLatin1String(WithoutDisplay);
        }
        // WAYLAND_DISPLAY is set but Qt had no wayland plugin, so it fell back to X and found no X
        // display.
        if (!environment.WaylandDisplay.isEmpty() && missing.contains(QStringLiteral("wayland"))) {
            return prefix + QStringLiteral("WAYLAND_DISPLAY is set to ") +
                   Quoted(environment.WaylandDisplay) +
                   QStringLiteral(", but this program opens its window through X and no X "
                                  "display is set; set DISPLAY (to the compositor's Xwayland, "
                                  "say), or ") +
                   QLatin1String(WithoutDisplay);
        }
        if (!environment.WaylandDisplay.isEmpty()) {
            return prefix + QStringLiteral("cannot open the Wayland display ") +
                   Quoted(environment.WaylandDisplay) +
                   QStringLiteral(" (WAYLAND_DISPLAY) and no X display is set; start the "
                                  "compositor or set DISPLAY, or ") +
                   QLatin1String(WithoutDisplay);
        }
        return prefix + QStringLiteral("no display to open the window on; set DISPLAY, or ") +
               QLatin1String(WithoutDisplay);
    }
    // A missing platform with no connection failure: the first missing name is reported, with Qt's
    // list of available plugins when it gave one, without its trailing full stop.
    if (!missing.isEmpty()) {
        const QRegularExpression available(
            QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch list = available.match(qtMessages);
        const QString choices =
            list.hasMatch() ? QStringLiteral(" or name one of: ") + list.captured(1) : QString();
        // The line points at QT_QPA_PLATFORM only when Platform came from that variable;
        // otherwise, an empty Platform included, it points at -platform.
        const QString source = environment.PlatformOption || environment.Platform.isEmpty()
                                   ? QStringLiteral("-platform")
                                   : QStringLiteral("QT_QPA_PLATFORM");
        return prefix + QStringLiteral("there is no platform ") + Quoted(missing.first()) +
               QStringLiteral(" (") + source + QStringLiteral("); leave ") + source +
               QStringLiteral(" out") + choices;
    }
    // Nothing at all was named for Qt to try.
    if (environment.Display.isEmpty() && environment.WaylandDisplay.isEmpty() &&
        environment.Platform.isEmpty()) {
        return prefix + QStringLiteral("no display to open the window on; set DISPLAY, or ") +
               QLatin1String(WithoutDisplay);
    }
    // Some other cause, such as a library that the platform needs: Qt's last word on it.
    return prefix + QStringLiteral("cannot open a window: ") +
           fatal.section(QLatin1Char('\n'), 0, 0);
}

// Clears what an earlier guard held and keeps the previous handler, which may be null, for the
// destructor.
DisplayFailureGuard::DisplayFailureGuard(const DisplayEnvironment& environment) {
    guardedEnvironment = environment;
    heldMessages.clear();
    previous = qInstallMessageHandler(HoldMessage);
}

// Held messages are never fatal, since HoldMessage exits on those, so replaying them cannot abort.
// The QByteArrays keep the context's strings alive through each call, and with no previous handler
// qt_message_output sends them to Qt's default output.
DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QByteArray file = message.File.toUtf8();
        const QByteArray function = message.Function.toUtf8();
        const QByteArray category = message.Category.toUtf8();
        const QMessageLogContext context(file.constData(), message.Line, function.constData(),
                                         category.constData());
        if (previous) {
            previous(message.Type, context, message.Text);
        } else {
            qt_message_output(message.Type, context, message.Text);
        }
    }
    // Cleared so that the held copies are freed once replayed.
    heldMessages.clear();
}

} // namespace dimmerlin
