#pragma once

#include "AnimationEncoder.h"
#include "ByteSink.h"

#include <cstdint>
#include <memory>

namespace dimmerlin {

// Writes an animated PNG (APNG) that loops for ever: 8-bit RGB, every frame the whole picture,
// each shown for 1/framesPerSecond of a second. The first frame is also the file's still
// image, which viewers without APNG support show. Pixels are stored exactly.
//
// Takes a width and height of up to 2^31 - 1 pixels.
class ApngEncoder : public AnimationEncoder {
public:
    ApngEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond);
    ~ApngEncoder() override;

private:
    void EncodeFrame(const TBitmap& frame, int scale) override;
    void FinishFile() override;

    struct Deflater;

    void WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size);
    void WriteFrameControl();
    void WriteImageData(std::uint8_t* data, std::size_t size);

    ByteSink& sink;
    std::uint32_t sequenceNumber = 0;
    std::unique_ptr<Deflater> deflater;
};

} // namespace dimmerlin
