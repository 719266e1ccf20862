#include "PictureSaver.h"

#include "FailureReporter.h"
#include "OutputFile.h"
#include "PngWriter.h"
#include "SvgDiagram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include <exception>
#include <stdexcept>

namespace dimmerlin {

namespace {

const char* SuffixOf(PictureFileFormat format) {
    return format == PictureFileFormat::Svg ? "svg" : "png";
}

// The format the window saves a name in: its extension's, when that is one the window offers.
std::optional<PictureFileFormat> SavedFormatOf(const QString& fileName) {
    const auto format = PictureFileFormatOf(QFile::encodeName(fileName).toStdString());
    if (format == PictureFileFormat::Gif) {
        return std::nullopt;
    }
    return format;
}

} // namespace

void WritePicture(const QString& fileName, PictureFileFormat format, const Diagram& shown,
                  const std::function<TBitmap()>& paint) {
    if (shown.Width <= 0 || shown.Height <= 0) {
        throw std::runtime_error(
            QCoreApplication::translate("dimmerlin::PictureSaver",
                                        "the drawing area is empty, so there is no picture")
                .toStdString());
    }
    // The tool's rules: a temporary file renamed into place when complete, the replaced file's
    // permissions kept.
    const std::string name = QFile::encodeName(fileName).toStdString();
    try {
        // A FIFO without a reader would otherwise hold the window until one comes.
        OutputFile file(name, FifoReader::Required);
        if (format == PictureFileFormat::Svg) {
            WriteShadowDiagramSvg(file, shown.Width, shown.Height, shown.Scene);
        } else {
            WritePng(paint(), file);
        }
        file.Commit();
    } catch (const OutputFileError& failure) {
        // The window names the file itself; only the system's reason is wanted here.
        const std::string prefix = "cannot write " + name + ": ";
        const std::string message = failure.what();
        throw std::runtime_error(message.starts_with(prefix) ? message.substr(prefix.size())
                                                             : message);
    }
}

PictureSaver::PictureSaver(QWidget* window, std::function<Diagram()> shown,
                           std::function<TBitmap()> paint, FailureReporter* failures)
    : QObject(window), window(window), shown(std::move(shown)), paint(std::move(paint)),
      failures(failures),
      folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {}

void PictureSaver::Save() {
    // The picture as shown when the user asked, whatever happens while the dialog is open.
    const Diagram diagram = shown();

    const QString pngFilter = tr("PNG picture (*.png)");
    const QString svgFilter = tr("SVG vector picture (*.svg)");
    QFileDialog dialog(window, tr("Save Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({pngFilter, svgFilter});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dialog.selectFile(tr("shadow") + QStringLiteral(".png"));
    // Choosing a type gives a name without an extension that type's extension.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(
            SuffixOf(filter == svgFilter ? PictureFileFormat::Svg : PictureFileFormat::Png)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString fileName = dialog.selectedFiles().constFirst();
    folder = QFileInfo(fileName).absolutePath();

    // The extension decides; a name with another one gets the chosen type's extension added.
    std::optional<PictureFileFormat> format = SavedFormatOf(fileName);
    if (!format) {
        format = dialog.selectedNameFilter() == svgFilter ? PictureFileFormat::Svg
                                                          : PictureFileFormat::Png;
        fileName += QLatin1Char('.') + QLatin1String(SuffixOf(*format));
    }
    try {
        WritePicture(fileName, *format, diagram, paint);
    } catch (const std::exception& failure) {
        failures->Report(
            tr("Cannot save the picture as %1: %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromLocal8Bit(failure.what())));
    }
}

} // namespace dimmerlin
