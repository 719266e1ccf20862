#pragma once

#include "Canvas.h"
#include "SceneFigures.h"
#include "SceneInputs.h"
#include "TBitmap.h"

namespace dimmerlin {

// Whether the diagram shows the shadow: the band and the four rays that bound it. Hidden, the
// picture keeps the lamp, the plate and the screen's base line, for a student to predict where
// the shadow falls.
enum class ShadowShown { Shown, Hidden };

// A diagram to paint: the drawing area's size and the scene.
struct Diagram {
    int Width;
    int Height;
    SceneInputs Scene;

    friend bool operator==(const Diagram&, const Diagram&) = default;
};

// The diagram's figures, in this order: white background and the shadow band, the screen's base
// line, the four red limiting rays, the blue plate over them, and last the lamp (a white strip,
// or for a point lamp an unfilled circle with a cross). It covers every pixel of the canvas, at
// the canvas's size; the height only bounds the picture, no position depends on it. This is the
// one list of the figures: every kind of picture is painted through it.
void PaintShadowDiagram(Canvas& canvas, const SceneInputs& inputs,
                        ShadowShown shadow = ShadowShown::Shown);

// The figures drawn over the band and the base line, in their order, by every view from its own
// points: the four red limiting rays (and the inner lamps' rays where there are few lamps), the
// blue plate over them, and last the lamp, a white strip around its ends, or for a point lamp an
// unfilled circle with a cross at `lampCentre`, which leaves the rays visible up to it; other
// kinds of lamp as LampFigures.h draws them. Without rays while a prediction hides the shadow.
void PaintApparatus(Canvas& canvas, const LimitingRays& rays, const Quad& plate,
                    const LampEnds& lamp, Point lampCentre, const SceneInputs& scene,
                    bool withRays = true);

// The diagram in a new bitmap of Width by Height pixels. Requires 0 <= Width, Height. Throws
// BitmapAllocationError when the bitmap cannot be allocated.
TBitmap DrawShadowDiagram(int Width, int Height, const SceneInputs& inputs);

inline TBitmap DrawShadowDiagram(const Diagram& diagram) {
    return DrawShadowDiagram(diagram.Width, diagram.Height, diagram.Scene);
}

// The same for loose values; throws std::out_of_range for an input outside its range.
inline TBitmap DrawShadowDiagram(int Width, int Height, int Ds, int Dl, int W2l) {
    return DrawShadowDiagram(Width, Height, SceneInputs(Ds, Dl, W2l));
}

// The same diagram painted over every pixel of an existing bitmap, at its size: nothing of what
// the bitmap held before remains. For callers that redraw at one size without allocating anew.
void DrawShadowDiagramInto(TBitmap& bitmap, const SceneInputs& inputs,
                           ShadowShown shadow = ShadowShown::Shown);

} // namespace dimmerlin
