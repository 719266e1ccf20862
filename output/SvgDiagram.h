#pragma once

#include "ByteSink.h"
#include "ProfileGraph.h"
#include "SceneInputs.h"

namespace dimmerlin {

// Writes the diagram that DrawShadowDiagram paints as an SVG picture that prints sharp at any
// size: the same figures in the same order, painted on an SvgCanvas. At 1x the band's pixels are
// exactly ours, and a renderer sets each pixel of the other figures within one pixel of ours.
//
// With `profile`, the brightness profile's graph along the bottom, in those words.
//
// Requires 0 <= Width, Height.
void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                           const ProfileGraphTexts* profile = nullptr);

} // namespace dimmerlin
