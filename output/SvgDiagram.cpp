#include "SvgDiagram.h"

#include "SvgCanvas.h"

#include <string>

namespace dimmerlin {

void WriteDiagramPictureSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                            const PictureStyle& style) {
    SvgCanvas canvas(Width, Height);
    PaintDiagramPicture(canvas, inputs, style);
    const std::string svg = canvas.Finish();
    sink.Write(svg.data(), svg.size());
}

} // namespace dimmerlin
