// Paints the diagram into a PNG, GIF or SVG file, for worksheets and slides, or an animation of
// one input sweeping its range.

#include "BitmapImage.h"
#include "DrawShadowDiagram.h"
#include "PictureFiles.h"
#include "RenderOptions.h"

#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int BadUsage = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "dimmerlin-render: %s\n", message.c_str());
    return BadUsage;
}

} // namespace

int main(int argc, char** argv) {
    using namespace dimmerlin;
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

    if (options.Animation || options.Format != PictureFileFormat::Png) {
        try {
            WritePictureFile(options);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        return 0;
    }

    QImage image;
    try {
        const TBitmap bitmap =
            DrawShadowDiagram(options.Width, options.Height, options.Ds, options.Dl, options.W2l);
        image = ScaledImage(bitmap, options.Scale);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    if (image.isNull()) {
        return Fail("not enough memory for a picture of " +
                    std::to_string(options.Width * options.Scale) + " by " +
                    std::to_string(options.Height * options.Scale) + " pixels");
    }

    if (options.Output == "-") {
        QFile output;
        if (!output.open(stdout, QIODevice::WriteOnly)) {
            return Fail("cannot write to standard output: " + output.errorString().toStdString());
        }
        QImageWriter writer(&output, "png");
        if (!writer.write(image) || !output.flush()) {
            return Fail("cannot write to standard output: " + writer.errorString().toStdString());
        }
        return 0;
    }

    // The picture goes to a temporary file beside the target and replaces it only when
    // complete, so a failed run leaves neither a partial file nor an empty one.
    const auto cannotWrite = [&](const QString& reason) {
        return Fail("cannot write '" + options.Output + "': " + reason.toStdString());
    };
    QSaveFile output(QString::fromLocal8Bit(options.Output.c_str()));
    if (!output.open(QIODevice::WriteOnly)) {
        return cannotWrite(output.errorString());
    }
    QImageWriter writer(&output, "png");
    if (!writer.write(image)) {
        output.cancelWriting();
        return cannotWrite(writer.errorString());
    }
    if (!output.commit()) {
        return cannotWrite(output.errorString());
    }
    return 0;
}
