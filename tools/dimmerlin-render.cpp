// Paints the diagram into a PNG file, for worksheets and slides, or writes the shadow's
// measures for one scene or a sweep of scenes, for lab sheets and graphs.

#include "BitmapImage.h"
#include "DrawShadowDiagram.h"
#include "RenderOptions.h"
#include "ShadowReport.h"
#include "SweepPlot.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dimmerlin;

constexpr int BadUsage = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "dimmerlin-render: %s\n", message.c_str());
    return BadUsage;
}

std::string NoMemoryFor(int width, int height) {
    return "not enough memory for a picture of " + std::to_string(width) + " by " +
           std::to_string(height) + " pixels";
}

// The image as PNG bytes, or nothing when it cannot be encoded.
std::optional<QByteArray> EncodePng(const QImage& image, std::string& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        error = "cannot encode the picture: " + writer.errorString().toStdString();
        return std::nullopt;
    }
    return bytes;
}

// Every product leaves through here: to standard output, or to a temporary file beside the
// target that replaces it only when complete, so a failed run leaves neither a partial file
// nor an empty one.
int WriteOutput(const std::string& target, const QByteArray& bytes) {
    if (target == "-") {
        QFile output;
        if (!output.open(stdout, QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
            !output.flush()) {
            return Fail("cannot write to standard output: " + output.errorString().toStdString());
        }
        return 0;
    }
    const auto cannotWrite = [&](const QString& reason) {
        return Fail("cannot write '" + target + "': " + reason.toStdString());
    };
    QSaveFile output(QString::fromLocal8Bit(target.c_str()));
    if (!output.open(QIODevice::WriteOnly)) {
        return cannotWrite(output.errorString());
    }
    if (output.write(bytes) != bytes.size()) {
        const QString reason = output.errorString();
        output.cancelWriting();
        return cannotWrite(reason);
    }
    if (!output.commit()) {
        return cannotWrite(output.errorString());
    }
    return 0;
}

int WritePicture(const RenderOptions& options) {
    QImage image;
    try {
        const TBitmap bitmap =
            DrawShadowDiagram(options.Width, options.Height, options.Ds, options.Dl, options.W2l);
        image = ScaledImage(bitmap, options.Scale);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    if (image.isNull()) {
        return Fail(NoMemoryFor(options.Width * options.Scale, options.Height * options.Scale));
    }
    std::string error;
    const std::optional<QByteArray> png = EncodePng(image, error);
    return png ? WriteOutput(options.Output, *png) : Fail(error);
}

int WritePlot(const RenderOptions& options, int argc, char** argv) {
    // The plot needs fonts, and so an application object; it shows nothing, so it never needs
    // a display, whatever platform the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the environment (a missing runtime folder, say) are no concern of the
    // plot's reader; the tool's own messages stay the only ones.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(argc, argv);
    const QImage plot =
        PlotSweep(MeasureSweep(options), options.Sweep->Input, options.Width, options.Height);
    if (plot.isNull()) {
        return Fail(NoMemoryFor(options.Width, options.Height));
    }
    std::string error;
    const std::optional<QByteArray> png = EncodePng(plot, error);
    return png ? WriteOutput(options.Output, *png) : Fail(error);
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
    if (!parsed.Options) {
        return Fail(parsed.Error);
    }
    const RenderOptions& options = *parsed.Options;
    if (options.Help) {
        std::fputs(RenderUsage().c_str(), stdout);
        return 0;
    }
    switch (options.Product) {
    case RenderProduct::Picture:
        return WritePicture(options);
    case RenderProduct::Report:
        return WriteOutput(options.Output,
                           Bytes(ReportJson(MeasureScene(options.Ds, options.Dl, options.W2l))));
    case RenderProduct::SweepTable:
        return WriteOutput(options.Output, Bytes(SweepCsv(MeasureSweep(options))));
    case RenderProduct::SweepPlot:
        return WritePlot(options, argc, argv);
    }
    return 0;
}
