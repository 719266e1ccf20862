#include "PictureSaver.h"

#include "FailureReporter.h"
#include "OutputFailureText.h"
#include "OutputFile.h"
#include "PngWriter.h"
#include "SvgDiagram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include <exception>
#include <stdexcept>
#include <utility>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The save dialog, which settles the name that will really be written before it asks whether
// to replace a file: a name with an extension the window does not write gets the chosen type's
// added, and the question is about that name. A file the user may not write is refused here,
// as writing it would be.
class PictureSaveDialog : public QFileDialog {
public:
    PictureSaveDialog(QWidget* parent, const QString& title, QString pngFilter, QString svgFilter)
        : QFileDialog(parent, title), pngFilter(std::move(pngFilter)),
          svgFilter(std::move(svgFilter)) {
        setAcceptMode(QFileDialog::AcceptSave);
        setNameFilters({this->pngFilter, this->svgFilter});
        setDefaultSuffix(QLatin1String(SuffixOf(ChosenFormat())));
        // Choosing a type gives a name without an extension that type's extension.
        connect(this, &QFileDialog::filterSelected, this,
                [this] { setDefaultSuffix(QLatin1String(SuffixOf(ChosenFormat()))); });
    }

    // The name written for `chosen`: the extension decides; a name with another one gets the
    // chosen type's extension added.
    QString FinalName(const QString& chosen) const {
        if (SavedFormatOf(chosen)) {
            return chosen;
        }
        return chosen + QLatin1Char('.') + QLatin1String(SuffixOf(ChosenFormat()));
    }

    PictureFileFormat FormatOf(const QString& finalName) const {
        return SavedFormatOf(finalName).value_or(ChosenFormat());
    }

    // Asks, for an existing file, whether to replace it; a file the user may not write is
    // refused. Root may write any file, and is told when the file is write-protected.
    static bool MayReplace(QWidget* parent, const QString& title, const QString& fileName) {
        const QString shown = QDir::toNativeSeparators(fileName);
        const QByteArray path = QFile::encodeName(fileName);
        // As the writing process, whose effective user opens the file.
        if (faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
            QMessageBox::warning(
                parent, title,
                QCoreApplication::translate(
                    "dimmerlin::PictureSaver",
                    "%1 is write-protected, so it cannot be replaced.\nChoose another "
                    "name.")
                    .arg(shown));
            return false;
        }
        struct stat info {};
        const bool protectedFile = stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
                                   (info.st_mode & 0222) == 0;
        const QString question =
            protectedFile
                ? QCoreApplication::translate(
                      "dimmerlin::PictureSaver",
                      "%1 is write-protected.\nDo you want to replace it anyway?")
                      .arg(shown)
                : QCoreApplication::translate("dimmerlin::PictureSaver",
                                              "%1 already exists.\nDo you want to replace it?")
                      .arg(shown);
        return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }

    void accept() override {
        const QStringList files = selectedFiles();
        // The platform's own dialog has closed by now, having asked what it asks; Save asks
        // about the final name then. Only Qt's dialog, which has a name field, can stay open.
        if (files.size() != 1 || QFileInfo(files.constFirst()).isDir() ||
            !findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            QFileDialog::accept();
            return;
        }
        const QString finalName = FinalName(files.constFirst());
        if (QFileInfo::exists(finalName) && !MayReplace(this, windowTitle(), finalName)) {
            return;
        }
        // Answered here, so the dialog asks no second time.
        setOption(QFileDialog::DontConfirmOverwrite);
        selectFile(finalName);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

private:
    PictureFileFormat ChosenFormat() const {
        return selectedNameFilter() == svgFilter ? PictureFileFormat::Svg : PictureFileFormat::Png;
    }

    QString pngFilter;
    QString svgFilter;
};

} // namespace

void WritePicture(const QString& fileName, PictureFileFormat format, const ShownDiagram& shown,
                  const std::function<TBitmap()>& paint) {
    if (shown.Width <= 0 || shown.Height <= 0) {
        throw std::runtime_error(
            QCoreApplication::translate("dimmerlin::PictureSaver",
                                        "the drawing area is empty, so there is no picture")
                .toStdString());
    }
    // The tool's rules: a temporary file renamed into place when complete, the replaced file's
    // permissions kept.
    // A FIFO without a reader would otherwise hold the window until one comes.
    OutputFile file(QFile::encodeName(fileName).toStdString(), FifoReader::Required);
    if (format == PictureFileFormat::Svg) {
        WritePaintedSvg(file, shown.Width, shown.Height, shown.Paint);
    } else {
        WritePng(paint(), file);
    }
    file.Commit();
}

PictureSaver::PictureSaver(QWidget* window, std::function<ShownDiagram()> shown,
                           std::function<TBitmap()> paint, FailureReporter* failures)
    : QObject(window), window(window), shown(std::move(shown)), paint(std::move(paint)),
      failures(failures),
      folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {}

void PictureSaver::Save() {
    // The picture as shown when the user asked, whatever happens while the dialog is open.
    const ShownDiagram diagram = shown();

    PictureSaveDialog dialog(window, tr("Save Picture"), tr("PNG picture (*.png)"),
                             tr("SVG vector picture (*.svg)"));
    dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dialog.selectFile(tr("shadow") + QLatin1String(diagram.NameEnding) + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    folder = QFileInfo(chosen).absolutePath();
    const QString fileName = dialog.FinalName(chosen);
    // The platform's own dialog asked about the name it returned, not about this one.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        !dialog.MayReplace(window, dialog.windowTitle(), fileName)) {
        return;
    }

    const auto report = [&](const QString& reason) {
        failures->Report(tr("Cannot save the picture as %1: %2")
                             .arg(QDir::toNativeSeparators(fileName), reason));
    };
    try {
        WritePicture(fileName, dialog.FormatOf(fileName), diagram, paint);
    } catch (const OutputFileError& failure) {
        // The box names the file itself; only the reason is wanted here.
        report(OutputFailureText(failure));
    } catch (const std::exception& failure) {
        report(FailureReporter::MessageOf(failure));
    }
}

} // namespace dimmerlin
