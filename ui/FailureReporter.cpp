#include "FailureReporter.h"

#include "ApplicationTitle.h"
#include "TBitmap.h"
#include "TScrollBar.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <new>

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

QString FailureReporter::MessageOf(const std::exception& failure) {
    if (const auto* bitmap = dynamic_cast<const BitmapAllocationError*>(&failure)) {
        return tr("Not enough memory for a bitmap of %L1 by %L2 pixels")
            .arg(bitmap->Width)
            .arg(bitmap->Height);
    }
    if (dynamic_cast<const std::bad_alloc*>(&failure)) {
        return tr("Not enough memory");
    }
    return QString::fromLocal8Bit(failure.what());
}

namespace {

// The box takes the mouse's release, so a bar held when it opens is released here.
void EndHeldPresses() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* bar = qobject_cast<TScrollBar*>(widget)) {
            bar->EndPress();
        }
    }
}

} // namespace

void FailureReporter::Show(const QString& message) {
    // A scroll bar dragged when the failure came would otherwise keep the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    EndHeldPresses();
    QMessageBox box(QMessageBox::Critical, title, FailureText(message), QMessageBox::Ok);
    box.exec();
    emit Closed();
    busy = false;
}

} // namespace dimmerlin
