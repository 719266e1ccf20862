#pragma once

#include "AnimationEncoder.h"
#include "DrawShadowDiagram.h"
#include "SweepRange.h"

#include <functional>
#include <vector>

namespace dimmerlin {

// The most frames an animation may have, counted as they are played, the way back of --bounce
// included. Whole steps through the widest bar give 301 values, 600 frames with --bounce, so
// the limit guards against a later widening of the bars' ranges.
inline constexpr int MaxAnimationFrames = 1000;

// The number of frames: with bounce the sweep plays forward and then back, without showing
// either end twice in a row.
int AnimationFrameCount(const SweepRange& sweep, bool bounce);

// The swept input's value in each frame, in playing order.
std::vector<int> AnimationValues(const SweepRange& sweep, bool bounce);

// Paints the frames one by one, the diagram with the swept input set to each value in turn and
// every pixel enlarged to scale by scale pixels, and hands each to the encoder as soon as it is
// painted, then finishes the file: memory stays near one frame whatever the number of frames.
// `progress` hears of each frame done, with the total. Requires a frame count of at most
// MaxAnimationFrames.
void WriteAnimation(AnimationEncoder& encoder, const Diagram& diagram, int scale,
                    const SweepRange& sweep, bool bounce,
                    const std::function<void(int done, int total)>& progress);

// Paints the diagram, enlarges it and hands it to the encoder.
void AddPaintedFrame(AnimationEncoder& encoder, const Diagram& diagram, int scale);

// The bitmap with every pixel enlarged to scale by scale pixels.
TBitmap ScaledBitmap(const TBitmap& bitmap, int scale);

} // namespace dimmerlin
