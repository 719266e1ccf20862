#pragma once

#include "AnimationEncoder.h"
#include "ByteSink.h"

#include <exception>

struct GifFileType;

namespace dimmerlin {

// Writes an animated GIF that loops for ever, through giflib, for programs that play no
// animated PNG. Each frame is the whole picture with its own palette (see ChooseGifPalette):
// exact when the frame has at most 256 colours, otherwise the fewest greys move by one level.
//
// A GIF counts time in hundredths of a second: the frames' delays are rounded so that the
// animation keeps the frame rate over time, and none is shorter than 2/100 s, the shortest
// that browsers honour, so a GIF plays at most 50 frames per second.
//
// Takes a width and height of up to 65535 pixels.
class GifEncoder : public AnimationEncoder {
public:
    GifEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond);
    ~GifEncoder() override;
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // The delay of frame `index` in hundredths of a second.
    static int FrameDelay(int index, int framesPerSecond);

private:
    void EncodeFrame(const TBitmap& frame, int scale) override;
    void FinishFile() override;
    static int WriteBytes(GifFileType* gif, const unsigned char* data, int size);
    // Throws the sink's failure if it had one, otherwise giflib's.
    void WriteHeader();
    [[noreturn]] void Fail(int errorCode);

    ByteSink& sink;
    std::exception_ptr sinkFailure;
    GifFileType* gif = nullptr;
};

} // namespace dimmerlin
