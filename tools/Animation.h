#pragma once

#include "AnimationEncoder.h"
#include "DiagramPicture.h"
#include "SweepRange.h"

#include <functional>
#include <string>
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

// The diagram's size and style, the values of the inputs that are not swept.
struct AnimationScene {
    int Width;
    int Height;
    SceneInputs Scene;
    int Scale = 1; // every pixel enlarged to Scale by Scale pixels
    PictureStyle Style;
    // The title in a strip above each frame (PictureTitle.h); none when empty.
    std::string Title;
};

// Paints the frames one by one, the scene with the swept input set to each value in turn, and
// hands each to the encoder as soon as it is painted, then finishes the file: memory stays near
// one frame whatever the number of frames and the scale. `progress` hears of each frame done,
// with the total. Requires a frame count of at most MaxAnimationFrames.
void WriteAnimation(AnimationEncoder& encoder, const AnimationScene& scene, const SweepRange& sweep,
                    bool bounce, const std::function<void(int done, int total)>& progress);

// Paints the diagram, under its title if it has one, and hands it to the encoder, which
// enlarges it row by row.
void AddPaintedFrame(AnimationEncoder& encoder, const AnimationScene& scene);

} // namespace dimmerlin
