#include "SvgDiagram.h"

#include "DrawShadowDiagram.h"
#include "SvgCanvas.h"

#include <string>

namespace dimmerlin {

void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                           const ProfileGraphTexts* profile) {
    SvgCanvas canvas(Width, Height);
    PaintShadowDiagram(canvas, inputs);
    if (profile) {
        PaintProfileGraph(canvas, inputs, *profile);
    }
    const std::string svg = canvas.Finish();
    sink.Write(svg.data(), svg.size());
}

} // namespace dimmerlin
