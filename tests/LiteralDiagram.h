#pragma once

#include "TBitmap.h"

namespace dimmerlin {

// The diagram painted call by call through the canvas, the background as one rectangle and the
// band as one pen change and one line per column, with no shortcut. The renderer must give the
// same pixels however it organises the work.
TBitmap DrawLiteralDiagram(int Width, int Height, int Ds, int Dl, int W2l);

} // namespace dimmerlin
