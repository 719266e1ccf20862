#pragma once

#include "Canvas.h"
#include "PictureFileFormat.h"
#include "TBitmap.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace dimmerlin {

class FailureReporter;

// What the drawing area shows: its size, and the picture painted over a canvas of that size,
// from which SVG is written; and the end of the name the save dialog offers for it
// (SavedNameEnding).
struct ShownDiagram {
    int Width;
    int Height;
    std::function<void(Canvas&)> Paint;
    const char* NameEnding = "";
};

// Writes the picture to `fileName`: PNG from `paint`, pixel for pixel, or SVG from `shown`
// (the window offers no GIF, which suits animations, not still pictures). The
// file appears only when complete, so a failure leaves no partial file, and a file it would
// replace stays as it was. Throws OutputFileError when the file cannot be written, and
// std::runtime_error, already in the user's language, when there is no picture to write.
void WritePicture(const QString& fileName, PictureFileFormat format, const ShownDiagram& shown,
                  const std::function<TBitmap()>& paint);

// Ctrl+S: asks with the platform's save dialog where to keep the picture as shown, PNG unless
// the name or the chosen type says SVG, and writes it. A failure goes to the window's failure
// box. The dialog opens in the folder used last in this run.
class PictureSaver : public QObject {
    Q_OBJECT
public:
    PictureSaver(QWidget* window, std::function<ShownDiagram()> shown,
                 std::function<TBitmap()> paint, FailureReporter* failures);

    void Save();

private:
    QWidget* window;
    std::function<ShownDiagram()> shown;
    std::function<TBitmap()> paint;
    FailureReporter* failures;
    QString folder;
};

} // namespace dimmerlin
