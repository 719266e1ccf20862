#pragma once

#include "ByteSink.h"
#include "DiagramPicture.h"
#include "SceneInputs.h"

namespace dimmerlin {

// Writes the picture that DrawDiagramPicture paints as an SVG picture that prints sharp at any
// size: the same figures in the same order, painted on an SvgCanvas. At 1x the bands' pixels are
// exactly ours, and a renderer sets each pixel of the other figures within one pixel of ours;
// text is set in the labels' font where the renderer has it.
//
// Requires 0 <= Width, Height.
void WriteDiagramPictureSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                            const PictureStyle& style);

// The designed view alone, as DrawShadowDiagram paints it.
inline void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height,
                                  const SceneInputs& inputs) {
    WriteDiagramPictureSvg(sink, Width, Height, inputs, PictureStyle());
}

} // namespace dimmerlin
