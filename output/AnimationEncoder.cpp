/*
 * Holds the checks on frame count, size and call order that every animation format shares, so a
 * derived encoder's EncodeFrame and FinishFile only see calls that fit the announcement. The
 * constructor checks the announcement. AddFrame checks each frame and then passes it on. Finish
 * checks that the announced count was reached before the file is completed, once.
 */
#include "AnimationEncoder.h"

#include <cstdint>
#include <stdexcept>

namespace dimmerlin {

AnimationEncoder::AnimationEncoder(const std::string& format, int maxSide, int width, int height,
                                   int frameCount, int framesPerSecond)
    : width(width), height(height), frameCount(frameCount), framesPerSecond(framesPerSecond) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide || frameCount < 1 ||
        framesPerSecond < MinFramesPerSecond || framesPerSecond > MaxFramesPerSecond) {
        throw std::invalid_argument(format + " needs a size from 1 to " + std::to_string(maxSide) +
                                    " pixels a side, a frame and a frame rate from " +
                                    std::to_string(MinFramesPerSecond) + " to " +
                                    std::to_string(MaxFramesPerSecond));
    }
}

void AnimationEncoder::AddFrame(const TBitmap& frame, int scale) {
    if (finished || framesWritten >= frameCount) {
        throw std::logic_error("more frames than the " + std::to_string(frameCount) +
                               " the animation announced");
    }
    // The products are taken in 64 bits, so a frame side times a large scale cannot wrap around
    // and match the announced size by accident.
    if (scale < 1 || std::int64_t{frame.Width()} * scale != width ||
        std::int64_t{frame.Height()} * scale != height) {
        const std::string enlarged =
            scale == 1 ? "" : " enlarged " + std::to_string(scale) + " times";
        throw std::logic_error("a frame of " + std::to_string(frame.Width()) + " by " +
                               std::to_string(frame.Height()) + " pixels" + enlarged +
                               " in an animation of " + std::to_string(width) + " by " +
                               std::to_string(height));
    }
    // The count goes up only after the frame is encoded. EncodeFrame therefore sees its own index
    // in FramesWritten(), and a frame whose encoding throws is not counted.
    EncodeFrame(frame, scale);
    ++framesWritten;
}

void AnimationEncoder::Finish() {
    if (finished) {
        throw std::logic_error("the animation is already finished");
    }
    if (framesWritten != frameCount) {
        throw std::logic_error("the animation announced " + std::to_string(frameCount) +
                               " frames but got " + std::to_string(framesWritten));
    }
    // Marked finished before the file is completed, so a second Finish or a later AddFrame is
    // refused even where FinishFile threw.
    finished = true;
    FinishFile();
}

} // namespace dimmerlin
