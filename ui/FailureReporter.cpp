#include "FailureReporter.h"

#include "ApplicationTitle.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace dimmerlin {

FailureReporter::FailureReporter(const QString& title, QObject* parent)
    : QObject(parent), title(title) {}

void FailureReporter::Report(const QString& message) {
    if (busy) {
        return;
    }
    busy = true;
    QTimer::singleShot(0, this, [this, message] { Show(message); });
}

void FailureReporter::Show(const QString& message) {
    // A scroll bar dragged when the failure came would otherwise keep the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    QMessageBox box(QMessageBox::Critical, title, FailureText(message), QMessageBox::Ok);
    box.exec();
    busy = false;
}

} // namespace dimmerlin
