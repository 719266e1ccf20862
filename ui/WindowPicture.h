#pragma once

#include "Canvas.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "TBitmap.h"

#include <functional>

namespace dimmerlin {

class ShadowPredictor;

// Paints the designed view of a scene over every pixel of `bitmap`, which has the drawing area's
// size. A painter with a picture of its own may put that in the bitmap's place instead.
using DiagramPainter = std::function<void(TBitmap& bitmap, const SceneInputs& scene)>;

// What the window's drawing area shows: its size in diagram pixels, the scene in the style, or
// in predict mode the predictor's picture.
struct WindowPicture {
    int Width = 0;
    int Height = 0;
    SceneInputs Scene;
    PictureStyle Style;
    // Set in predict mode; the predictor must outlive every use of the value.
    const ShadowPredictor* Predictor = nullptr;
};

// The picture over the whole canvas, for SVG and for every view but the designed one.
void PaintWindowPicture(Canvas& canvas, const WindowPicture& picture);

// The picture over every pixel of `bitmap`, at the bitmap's size: the designed view comes from
// `painter`, and what the style adds goes over it.
void DrawWindowPictureInto(TBitmap& bitmap, const WindowPicture& picture,
                           const DiagramPainter& painter);

// The same in a new bitmap of the picture's size. Throws BitmapAllocationError when the bitmap
// cannot be allocated.
TBitmap DrawWindowPicture(const WindowPicture& picture, const DiagramPainter& painter);

} // namespace dimmerlin
