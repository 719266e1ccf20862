/*
 * Turns a sweep into the frames of an animation. AnimationValues lists the swept input's value for
 * each frame in playing order. WriteAnimation copies the scene once per value with that input
 * replaced, and AddPaintedFrame paints each copy under its title and passes it to the encoder. The
 * encoder is finished once, after the last frame.
 */
#include "Animation.h"

#include "PictureTitle.h"

#include <algorithm>

namespace dimmerlin {

int AnimationFrameCount(const SweepRange& sweep, bool bounce) {
    const int values = sweep.Count();
    // With bounce neither end repeats: 5 values play as indices 0,1,2,3,4,3,2,1, which is 8 frames
    // (2*5-2); a single value stays 1 frame.
    return bounce && values > 1 ? 2 * values - 2 : values;
}

std::vector<int> AnimationValues(const SweepRange& sweep, bool bounce) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(AnimationFrameCount(sweep, bounce)));
    for (int index = 0; index < sweep.Count(); ++index) {
        values.push_back(sweep.Value(index));
    }
    if (bounce) {
        // Walks back from the second-to-last value to index 1, so the values 10,20,30 play as
        // 10,20,30,20, which matches AnimationFrameCount's 4.
        for (int index = sweep.Count() - 2; index > 0; --index) {
            values.push_back(sweep.Value(index));
        }
    }
    return values;
}

void AddPaintedFrame(AnimationEncoder& encoder, const AnimationScene& scene) {
    const TBitmap painted =
        DrawTitledPicture(scene.Width, scene.Height, scene.Title, [&](TBitmap& picture) {
            DrawDiagramPictureInto(picture, scene.Scene, scene.Style);
        });
    encoder.AddFrame(painted, scene.Scale);
}

void WriteAnimation(AnimationEncoder& encoder, const AnimationScene& scene, const SweepRange& sweep,
                    bool bounce, const std::function<void(int done, int total)>& progress) {
    const std::vector<int> values = AnimationValues(sweep, bounce);
    const int total = static_cast<int>(values.size());
    for (int index = 0; index < total; ++index) {
        AnimationScene frame = scene;
        frame.Scene = scene.Scene.With(sweep.Input, values[static_cast<std::size_t>(index)]);
        AddPaintedFrame(encoder, frame);
        if (progress) {
            progress(index + 1, total);
        }
    }
    // Finish is called once, only after every frame has been added.
    encoder.Finish();
}

} // namespace dimmerlin
