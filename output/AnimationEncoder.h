#pragma once

#include "TBitmap.h"

#include <string>

namespace dimmerlin {

// The frame rates an animation may have, in frames per second.
inline constexpr int MinFramesPerSecond = 1;
inline constexpr int MaxFramesPerSecond = 60;

// An animation file being written frame by frame, as the frames are painted: an encoder keeps
// no earlier frame, so its memory stays near one frame whatever the number of frames.
//
// The number of frames, the picture's size and the frame rate are fixed when the encoder is
// made; a size outside 1..the format's largest side, no frame or a rate outside
// MinFramesPerSecond..MaxFramesPerSecond throws std::invalid_argument. AddFrame takes a bitmap
// that, each pixel enlarged to scale by scale pixels, has that size, at most the announced
// number of times; Finish completes the file after the last frame. Both throw std::logic_error
// when used against that contract, before anything is written, and pass on the sink's failures.
// The checks are made here, once for every format.
//
// A frame is enlarged one row at a time as it is encoded, never whole, so that memory does not
// grow with the scale.
class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;
    AnimationEncoder(const AnimationEncoder&) = delete;
    AnimationEncoder& operator=(const AnimationEncoder&) = delete;

    void AddFrame(const TBitmap& frame, int scale = 1);
    void Finish();

    int Width() const { return width; }
    int Height() const { return height; }
    int FrameCount() const { return frameCount; }
    int FramesPerSecond() const { return framesPerSecond; }
    // The frames added so far.
    int FramesWritten() const { return framesWritten; }

protected:
    // `format` names the kind of file in the message of a refused announcement.
    AnimationEncoder(const std::string& format, int maxSide, int width, int height, int frameCount,
                     int framesPerSecond);

    // Encodes a frame that has the announced size once enlarged by `scale` (1 or more), one of
    // the announced number; FramesWritten() is its index.
    virtual void EncodeFrame(const TBitmap& frame, int scale) = 0;
    // Completes the file, once, after the announced number of frames.
    virtual void FinishFile() = 0;

private:
    int width;
    int height;
    int frameCount;
    int framesPerSecond;
    int framesWritten = 0;
    bool finished = false;
};

} // namespace dimmerlin
