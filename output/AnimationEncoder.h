#pragma once

#include "TBitmap.h"

namespace dimmerlin {

// An animation file being written frame by frame, as the frames are painted: an encoder keeps
// no earlier frame, so its memory stays near one frame whatever the number of frames.
//
// The number of frames, the picture's size and the frame rate are fixed when the encoder is
// made. AddFrame takes a bitmap of that size; Finish completes the file after the last frame.
// Both throw std::logic_error when used against that contract, and pass on the sink's failures.
class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;
    virtual void AddFrame(const TBitmap& frame) = 0;
    virtual void Finish() = 0;
};

// The frame rates an animation may have, in frames per second.
inline constexpr int MinFramesPerSecond = 1;
inline constexpr int MaxFramesPerSecond = 60;

} // namespace dimmerlin
