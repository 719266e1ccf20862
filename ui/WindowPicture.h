#pragma once

#include "Canvas.h"
#include "DiagramPicture.h"
#include "ShownPicture.h"
#include "TBitmap.h"

#include <functional>

namespace dimmerlin {

class ShadowPredictor;

// Paints the designed view of a scene over every pixel of `bitmap`, which has the drawing area's
// size. A painter with a picture of its own may put that in the bitmap's place instead.
using DiagramPainter = std::function<void(TBitmap& bitmap, const SceneInputs& scene)>;

// The style in which the window shows `shown`: its view, labels and graph, with the words on the
// picture in the program's language.
PictureStyle WindowStyle(const ShownPicture& shown);

// What the window's drawing area shows for `shown`, over the whole canvas: the scene in its
// style, or in predict mode the predictor's picture. For SVG and for every view but the designed
// one.
void PaintWindowPicture(Canvas& canvas, const ShownPicture& shown,
                        const ShadowPredictor& predictor);

// The same over every pixel of `bitmap`, at the bitmap's size: the designed view comes from
// `painter`, and what the style adds goes over it.
void DrawWindowPictureInto(TBitmap& bitmap, const ShownPicture& shown,
                           const ShadowPredictor& predictor, const DiagramPainter& painter);

// The same in a new bitmap of the shown area's size. Throws BitmapAllocationError when the
// bitmap cannot be allocated.
TBitmap DrawWindowPicture(const ShownPicture& shown, const ShadowPredictor& predictor,
                          const DiagramPainter& painter);

} // namespace dimmerlin
