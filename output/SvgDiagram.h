#pragma once

#include "ByteSink.h"

namespace dimmerlin {

// Writes the diagram that DrawShadowDiagram paints as an SVG picture that prints sharp at any
// size: a viewBox in the picture's pixels, the figures in the renderer's colours and order, and
// shape-rendering="crispEdges" so that a renderer sets whole pixels, as ours does.
//
// The shadow band is a row of rectangles of whole columns, one for each run of neighbouring
// columns of the same colour and extent, clipped to the picture; at 1x its pixels are exactly
// ours. Lines, the plate, the lamp and the point lamp's circle run through pixel centres, so a
// renderer sets each of their pixels within one pixel of ours.
//
// Requires Ds, Dl and W2l in the model's ranges and 0 <= Width, Height.
void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height, int Ds, int Dl, int W2l);

} // namespace dimmerlin
