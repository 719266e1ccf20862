/*
 * Paints the picture, copies it into an image of its own and puts that on the clipboard. An empty
 * picture stops before the clipboard; a failed copy or an exception from painting or copying goes
 * to the failure box.
 */
#include "PictureCopy.h"

#include "BitmapImage.h"
#include "FailureReporter.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <exception>

namespace dimmerlin {

void CopyPicture(const std::function<TBitmap()>& paint, FailureReporter& failures) {
    try {
        const TBitmap bitmap = paint();
        if (bitmap.Width() == 0 || bitmap.Height() == 0) {
            return;
        }
        // The clipboard needs a copy of its own; without one it keeps what it had.
        const QImage copy = ImageView(bitmap).copy();
        // A null copy is reported as memory that ran out, with the sizes in the user's number
        // format.
        if (copy.isNull()) {
            failures.Report(QCoreApplication::translate(
                                "dimmerlin::TFormMain",
                                "Not enough memory to copy a picture of %L1 by %L2 pixels")
                                .arg(bitmap.Width())
                                .arg(bitmap.Height()));
            return;
        }
        QGuiApplication::clipboard()->setImage(copy);
    } catch (const std::exception& failure) {
        failures.Report(failure);
    }
}

} // namespace dimmerlin
