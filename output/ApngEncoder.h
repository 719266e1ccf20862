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
// Requires width and height from 1 to 2^31 - 1, frameCount >= 1 and framesPerSecond in
// MinFramesPerSecond..MaxFramesPerSecond; throws std::invalid_argument otherwise.
class ApngEncoder : public AnimationEncoder {
public:
    ApngEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond);
    ~ApngEncoder() override;

    void AddFrame(const TBitmap& frame) override;
    void Finish() override;

private:
    struct Deflater;

    void WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size);
    void WriteFrameControl();
    void WriteImageData(std::uint8_t* data, std::size_t size);

    ByteSink& sink;
    int width;
    int height;
    int frameCount;
    int framesPerSecond;
    int framesWritten = 0;
    std::uint32_t sequenceNumber = 0;
    std::unique_ptr<Deflater> deflater;
};

} // namespace dimmerlin
