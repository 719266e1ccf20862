#pragma once

#include <QObject>
#include <QString>

#include <exception>

namespace dimmerlin {

// Shows a failure raised inside an event handler the way a desktop program's default handler
// does: a message box with the failure's text, the application's title as caption, a stop icon
// and an OK button, after which the program goes on.
//
// The box opens once the current event is over, never inside a paint. While one is pending or
// open, further failures are dropped: the paints that the box itself causes would otherwise
// raise the same failure again and stack box upon box. The first failure after it closes is
// shown again.
//
// A scroll bar whose thumb, arrow or track is held when the box opens is released, so that it
// neither stays shaded as pressed nor goes on repeating behind the box.
class FailureReporter : public QObject {
    Q_OBJECT
public:
    FailureReporter(const QString& title, QObject* parent);

    void Report(const QString& message);
    void Report(const std::exception& failure) { Report(MessageOf(failure)); }

    // A failure's message in the user's language where we know the failure: the bitmap that
    // could not be made, memory that ran out. Other failures keep the text they carry.
    static QString MessageOf(const std::exception& failure);

    bool IsBusy() const { return busy; }

signals:
    // The box has just closed. Failures reported by the slots are dropped: a window that
    // repaints here, to show what the failure left blank, raises no second box when the failure
    // persists.
    void Closed();

private:
    void Show(const QString& message);

    QString title;
    bool busy = false;
};

} // namespace dimmerlin
