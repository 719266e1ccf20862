/*
 * Writes a looping animated GIF through giflib, which hands its output back through WriteBytes to
 * the ByteSink. The constructor opens the stream and writes the screen descriptor and the loop
 * extension. Each EncodeFrame writes a graphics control block with the frame's delay, an image
 * descriptor with a palette chosen for that frame alone, and the frame's rows enlarged to scale.
 * FinishFile closes the stream. A sink failure is caught inside the callback, held in sinkFailure,
 * and rethrown by Fail or FinishFile in place of giflib's own error.
 */
#include "GifEncoder.h"

#include "Enlargement.h"
#include "GifPalette.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

// A GIF stores width and height in 16-bit fields, which caps each side.
constexpr int MaxGifSide = 65535;
// The smallest delay any frame is given, in hundredths of a second.
constexpr int ShortestDelay = 2;

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// giflib takes palettes whose size is a power of two; the unused entries stay black.
std::unique_ptr<ColorMapObject, ColorMapDeleter> MakeColorMap(const std::vector<Pixel>& colours) {
    // Doubles from 2 to the first power of two that holds every colour: 5 colours give 8 entries,
    // and none or one colour still gives 2.
    int size = 2;
    while (size < static_cast<int>(colours.size())) {
        size *= 2;
    }
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t index = 0; index < colours.size(); ++index) {
        entries[index] = {static_cast<GifByteType>(colours[index] >> 16),
                          static_cast<GifByteType>(colours[index] >> 8),
                          static_cast<GifByteType>(colours[index])};
    }
    std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(size, entries.data()));
    if (!map) {
        throw std::bad_alloc();
    }
    return map;
}

} // namespace

int GifEncoder::FrameDelay(int index, int framesPerSecond) {
    // The end of frame k, in hundredths, rounded to the nearest.
    const auto endOf = [&](long long frames) {
        // Each delay is the difference of two rounded frame ends, so the delays never drift from
        // the rate. At 30 frames per second the ends are 0, 3, 7 and 10 hundredths, giving delays
        // of 3, 4 and 3. At 60 per second a delay of 1 is raised to ShortestDelay, so such a file
        // plays slower than its rate.
        return (frames * 100 + framesPerSecond / 2) / framesPerSecond;
    };
    return std::max(ShortestDelay, static_cast<int>(endOf(index + 1LL) - endOf(index)));
}

int GifEncoder::WriteBytes(GifFileType* gif, const unsigned char* data, int size) {
    auto* self = static_cast<GifEncoder*>(gif->UserData);
    // An exception must not cross giflib's C frames: keep it, and report a short write.
    if (self->sinkFailure) {
        // Once the sink has failed, nothing more is written, and every later write reports a short
        // write.
        return 0;
    }
    try {
        self->sink.Write(data, static_cast<std::size_t>(size));
        return size;
    } catch (...) {
        self->sinkFailure = std::current_exception();
        return 0;
    }
}

void GifEncoder::Fail(int errorCode) {
    if (sinkFailure) {
        // A held sink failure takes precedence, since giflib's error code would then only report
        // the short write.
        std::rethrow_exception(sinkFailure);
    }
    const char* reason = GifErrorString(errorCode);
    throw std::runtime_error(std::string("the GIF encoder failed: ") +
                             (reason ? reason : "unknown error"));
}

GifEncoder::GifEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond)
    : AnimationEncoder("a GIF", MaxGifSide, width, height, frameCount, framesPerSecond),
      sink(sink) {
    int error = 0;
    gif = EGifOpen(this, &GifEncoder::WriteBytes, &error);
    if (!gif) {
        Fail(error);
    }
    // Marks the file as GIF89a, the version that carries the extensions written below.
    EGifSetGifVersion(gif, true);
    try {
        WriteHeader();
    } catch (...) {
        // A constructor that throws gets no destructor, which would have closed the file.
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        gif = nullptr;
        throw;
    }
}

void GifEncoder::WriteHeader() {
    // A screen of the announced size with 8 bits of colour resolution and no global palette, since
    // every frame brings its own.
    if (EGifPutScreenDesc(gif, Width(), Height(), 8, 0, nullptr) == GIF_ERROR) {
        Fail(gif->Error);
    }
    // The application extension that makes players loop for ever.
    constexpr std::array<GifByteType, 3> loopForever{1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, static_cast<int>(loopForever.size()), loopForever.data()) ==
            GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR) {
        Fail(gif->Error);
    }
}

GifEncoder::~GifEncoder() {
    if (gif) {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
}

void GifEncoder::EncodeFrame(const TBitmap& frame, int scale) {
    // Each pixel of the frame stands for scale * scale of the picture.
    std::vector<ColourCount> counts = CountColours(frame);
    // The palette then weighs each colour by the area it covers in the enlarged picture, not in
    // the small frame.
    for (ColourCount& count : counts) {
        count.Count *= static_cast<std::uint64_t>(scale) * static_cast<std::uint64_t>(scale);
    }
    const GifPalette palette = ChooseGifPalette(counts);
    const auto colorMap = MakeColorMap(palette.Colours);

    GraphicsControlBlock control{};
    // The frame is left in place, and the next one covers the whole picture with no transparent
    // colour.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = FrameDelay(FramesWritten(), FramesPerSecond());
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    const std::size_t extensionSize = EGifGCBToExtension(&control, extension.data());
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extensionSize),
                         extension.data()) == GIF_ERROR ||
        EGifPutImageDesc(gif, 0, 0, Width(), Height(), false, colorMap.get()) == GIF_ERROR) {
        Fail(gif->Error);
    }

    std::vector<Pixel> enlarged(static_cast<std::size_t>(Width()));
    std::vector<GifPixelType> line(static_cast<std::size_t>(Width()));
    for (int y = 0; y < frame.Height(); ++y) {
        EnlargeRow({frame.Row(y), static_cast<std::size_t>(frame.Width())}, scale, enlarged.data());
        const Pixel* row = enlarged.data();
        // The index is looked up again only where the colour changes along the row, because an
        // enlarged row holds runs of equal pixels.
        Pixel lastColour = row[0];
        GifPixelType lastIndex = palette.IndexOf.at(lastColour);
        for (int x = 0; x < Width(); ++x) {
            if (row[x] != lastColour) {
                lastColour = row[x];
                lastIndex = palette.IndexOf.at(lastColour);
            }
            line[static_cast<std::size_t>(x)] = lastIndex;
        }
        // Writing the finished line scale times enlarges the frame vertically while holding only
        // one enlarged row.
        for (int repeat = 0; repeat < scale; ++repeat) {
            if (EGifPutLine(gif, line.data(), Width()) == GIF_ERROR) {
                Fail(gif->Error);
            }
        }
    }
}

void GifEncoder::FinishFile() {
    int error = 0;
    // The handle is cleared before closing, so the destructor never closes it a second time, even
    // when the close fails.
    GifFileType* closing = gif;
    gif = nullptr;
    if (EGifCloseFile(closing, &error) == GIF_ERROR) {
        Fail(error);
    }
    // giflib does not check the write of the file's last byte.
    if (sinkFailure) {
        std::rethrow_exception(sinkFailure);
    }
}

} // namespace dimmerlin
