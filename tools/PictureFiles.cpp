#include "PictureFiles.h"

#include "Animation.h"
#include "ApngEncoder.h"
#include "EclipsePicture.h"
#include "GifEncoder.h"
#include "PictureTitle.h"
#include "PngWriter.h"
#include "SvgDiagram.h"
#include "TCanvas.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace dimmerlin {

namespace {

// Fewer frames than this are written too fast to be worth a progress line.
constexpr int FramesWorthAProgressLine = 10;

// "dimmerlin-render: frame N of M" on standard error, rewritten in place, and ended with a
// new line when the run ends, however it ends, so that a message that follows starts afresh.
class ProgressLine {
public:
    explicit ProgressLine(int total)
        : shown(total > FramesWorthAProgressLine && isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() {
        if (started) {
            std::fputc('\n', stderr);
        }
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(int done, int total) {
        if (shown) {
            std::fprintf(stderr, "\rdimmerlin-render: frame %d of %d", done, total);
            std::fflush(stderr);
            started = true;
        }
    }

private:
    bool shown;
    bool started = false;
};

std::unique_ptr<AnimationEncoder> MakeEncoder(PictureFileFormat format, ByteSink& sink, int width,
                                              int height, int frames, int fps) {
    if (format == PictureFileFormat::Gif) {
        return std::make_unique<GifEncoder>(sink, width, height, frames, fps);
    }
    return std::make_unique<ApngEncoder>(sink, width, height, frames, fps);
}

} // namespace

PictureStyle PictureStyleOf(const RenderOptions& options) {
    PictureStyle style(options.Fit ? DiagramView::Fit : DiagramView::Designed, options.Labels,
                       options.Language.Labels);
    style.Profile = options.Profile;
    style.ProfileTexts = options.Language.Profile;
    style.Units = options.Units;
    style.Ruler = options.Language.Ruler;
    return style;
}

void WriteEclipsePictureFile(const RenderOptions& options, ByteSink& sink) {
    const EclipseInputs& inputs = *options.Eclipse;
    if (options.Format == PictureFileFormat::Svg) {
        WriteTitledSvg(sink, options.Width, options.Height, options.Title, [&](Canvas& canvas) {
            PaintEclipse(canvas, inputs, options.Language.Eclipse);
        });
        return;
    }
    const TBitmap picture =
        DrawTitledPicture(options.Width, options.Height, options.Title, [&](TBitmap& bitmap) {
            TCanvas canvas(bitmap);
            PaintEclipse(canvas, inputs, options.Language.Eclipse);
        });
    if (options.Format == PictureFileFormat::Gif) {
        // Its lettering and shading hold far more than 256 colours: the palette keeps the most
        // frequent and stores the rarest as the nearest kept (ChooseGifPalette).
        GifEncoder encoder(sink, picture.Width() * options.Scale, picture.Height() * options.Scale,
                           1, 10);
        encoder.AddFrame(picture, options.Scale);
        encoder.Finish();
        return;
    }
    WritePng(picture, sink, options.Scale);
}

void WritePictureFile(const RenderOptions& options, ByteSink& sink) {
    const AnimationScene scene{options.Width, options.Height,          options.Scene,
                               options.Scale, PictureStyleOf(options), options.Title};
    // The frames' height, the title's strip included.
    const int height = options.Height + (options.Title.empty() ? 0 : TitleStripHeight());
    if (options.Format == PictureFileFormat::Svg) {
        WriteTitledSvg(sink, options.Width, options.Height, options.Title, [&](Canvas& canvas) {
            PaintDiagramPicture(canvas, options.Scene, scene.Style);
        });
    } else if (options.Animation) {
        const int frames = AnimationFrameCount(*options.Animation, options.Bounce);
        const auto encoder = MakeEncoder(options.Format, sink, options.Width * options.Scale,
                                         height * options.Scale, frames, options.FramesPerSecond);
        ProgressLine progress(options.Output == "-" ? 0 : frames);
        WriteAnimation(*encoder, scene, *options.Animation, options.Bounce,
                       [&](int done, int total) { progress.Show(done, total); });
    } else {
        // A still picture in an animation format: one frame.
        const auto encoder = MakeEncoder(options.Format, sink, options.Width * options.Scale,
                                         height * options.Scale, 1, 10);
        AddPaintedFrame(*encoder, scene);
        encoder->Finish();
    }
}

} // namespace dimmerlin
