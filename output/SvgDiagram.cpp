#include "SvgDiagram.h"

#include "DrawShadowDiagram.h"
#include "SvgCanvas.h"

#include <string>

namespace dimmerlin {

void WriteShadowDiagramSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs) {
    SvgCanvas canvas(Width, Height);
    PaintShadowDiagram(canvas, inputs);
    const std::string svg = canvas.Finish();
    sink.Write(svg.data(), svg.size());
}

} // namespace dimmerlin
