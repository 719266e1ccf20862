// Paints the diagram into a PNG, GIF or SVG file, for worksheets and slides, or an animation of
// one input sweeping its range; or writes the shadow's measures for one scene or a sweep of
// scenes, or the brightness along the screen, for lab sheets and graphs.

#include "DiagramPicture.h"
#include "EclipseReport.h"
#include "InterruptCleanup.h"
#include "OneLine.h"
#include "OutputFile.h"
#include "PictureFiles.h"
#include "PictureTitle.h"
#include "PngWriter.h"
#include "ProfileTable.h"
#include "RenderOptions.h"
#include "RenderUsage.h"
#include "ShadowReport.h"
#include "SvgDiagram.h"
#include "SweepPlot.h"
#include "TCanvas.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dimmerlin;

constexpr int BadUsage = 2;

int Fail(const std::string& message) {
    // The message quotes what the user gave, which may hold line breaks or terminal escapes.
    std::fprintf(stderr, "dimmerlin-render: %s\n", OneLine(message).c_str());
    return BadUsage;
}

std::string NoMemoryFor(int width, int height) {
    return "not enough memory for a picture of " + std::to_string(width) + " by " +
           std::to_string(height) + " pixels";
}

// What the options write that is no text: a PNG or GIF picture, an animation or a plot; nothing
// for an SVG picture, a table or a report.
const char* BinaryKindOf(const RenderOptions& options) {
    const bool picture =
        options.Product == RenderProduct::Picture || options.Product == RenderProduct::SweepPlot;
    if (!picture || options.Format == PictureFileFormat::Svg) {
        return nullptr;
    }
    return options.Format == PictureFileFormat::Gif ? "a GIF picture" : "a PNG picture";
}

// Every product leaves through here. The target is opened before the product is made, so that
// a name that cannot be written fails at once and not after a large picture has been painted;
// a failure on the way leaves the target as it was.
int WriteOutput(const RenderOptions& options, const std::function<void(ByteSink&)>& write) {
    try {
        OutputFile output(options.Output);
        // A picture's bytes on a terminal are noise that can leave it garbled; gzip refuses its
        // bytes there alike.
        if (const char* kind = BinaryKindOf(options); kind && output.IsTerminal()) {
            return Fail(std::string("will not write ") + kind +
                        " to a terminal; give -o FILE, or redirect standard output to a file or "
                        "a program");
        }
        write(output);
        output.Commit();
    } catch (const BitmapAllocationError& error) {
        return Fail(NoMemoryFor(error.Width, error.Height));
    } catch (const std::bad_alloc&) {
        return Fail(NoMemoryFor(options.Width, options.Height));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}

void WriteText(ByteSink& sink, const std::string& text) {
    sink.Write(text.data(), text.size());
}

// The picture is written row by row, enlarged as it goes, so the bitmap is the only copy of it
// in memory.
void WritePicture(const RenderOptions& options, ByteSink& sink) {
    if (options.Eclipse) {
        WriteEclipsePictureFile(options, sink);
        return;
    }
    if (options.Animation || options.Format != PictureFileFormat::Png) {
        WritePictureFile(options, sink);
        return;
    }
    const PictureStyle style = PictureStyleOf(options);
    const TBitmap bitmap =
        DrawTitledPicture(options.Width, options.Height, options.Title, [&](TBitmap& picture) {
            DrawDiagramPictureInto(picture, options.Scene, style);
        });
    WritePng(bitmap, sink, options.Scale);
}

// The same painting for both kinds of picture, over the raster canvas or the SVG canvas.
int WritePlot(const RenderOptions& options) {
    return WriteOutput(options, [&](ByteSink& sink) {
        const std::vector<MeasuredScene> scenes = MeasureSweep(options);
        const auto paint = [&](Canvas& canvas) {
            PaintSweepPlot(canvas, scenes, options.Sweep->Input, options.Language.Plot);
        };
        if (options.Format == PictureFileFormat::Svg) {
            WriteTitledSvg(sink, options.Width, options.Height, options.Title, paint);
            return;
        }
        const TBitmap plot =
            DrawTitledPicture(options.Width, options.Height, options.Title, [&](TBitmap& bitmap) {
                TCanvas canvas(bitmap);
                paint(canvas);
            });
        WritePng(plot, sink);
    });
}

} // namespace

int main(int argc, char** argv) {
    // "A failed run leaves no file behind", an interrupted one included.
    RemoveTemporaryFilesOnInterrupt();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
    if (!parsed.Options) {
        return Fail(parsed.Error);
    }
    const RenderOptions& options = *parsed.Options;
    if (options.Help) {
        // A help text that never arrived (a full disk, standard output closed) is a failure.
        if (std::fputs(RenderUsage().c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
            return Fail(std::string("cannot write to standard output: ") + std::strerror(errno));
        }
        return 0;
    }
    switch (options.Product) {
    case RenderProduct::Picture:
        return WriteOutput(options, [&](ByteSink& sink) { WritePicture(options, sink); });
    case RenderProduct::Report:
        return WriteOutput(options, [&](ByteSink& sink) {
            WriteText(sink, options.Eclipse
                                ? EclipseReportJson(*options.Eclipse)
                                : ReportJson(MeasureScene(options.Scene), options.Units));
        });
    case RenderProduct::SweepTable:
        return WriteOutput(options, [&](ByteSink& sink) {
            WriteText(sink, SweepCsv(MeasureSweep(options), options.Units));
        });
    case RenderProduct::SweepPlot:
        return WritePlot(options);
    case RenderProduct::ProfileTable:
        return WriteOutput(options, [&](ByteSink& sink) {
            WriteText(sink, ProfileCsv(ShadowProfile(options.Width, options.Scene),
                                       options.Scene.Lamp(), options.Units));
        });
    }
    return 0;
}
