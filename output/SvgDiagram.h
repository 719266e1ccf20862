#pragma once

#include "ByteSink.h"
#include "DiagramPicture.h"
#include "SceneInputs.h"

#include <functional>
#include <string_view>

namespace dimmerlin {

// Has `paint` draw on an SvgCanvas of Width by Height pixels and writes the finished document:
// the one way any picture written over Canvas becomes an SVG file. Requires 0 <= Width, Height.
void WritePaintedSvg(ByteSink& sink, int Width, int Height,
                     const std::function<void(Canvas&)>& paint);

// The same under the strip of `title` (PictureTitle.h), as DrawTitledPicture paints it: a
// document TitleStripHeight() pixels taller, the picture in a nested SVG element of its own size
// below the strip, which clips it as the picture's edge does. Without a title, WritePaintedSvg.
void WriteTitledSvg(ByteSink& sink, int Width, int Height, std::string_view title,
                    const std::function<void(Canvas&)>& paint);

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
