#include "SvgDiagram.h"

#include "SvgCanvas.h"

#include <string>

namespace dimmerlin {

void WritePaintedSvg(ByteSink& sink, int Width, int Height,
                     const std::function<void(Canvas&)>& paint) {
    SvgCanvas canvas(Width, Height);
    paint(canvas);
    const std::string svg = canvas.Finish();
    sink.Write(svg.data(), svg.size());
}

void WriteDiagramPictureSvg(ByteSink& sink, int Width, int Height, const SceneInputs& inputs,
                            const PictureStyle& style) {
    WritePaintedSvg(sink, Width, Height,
                    [&](Canvas& canvas) { PaintDiagramPicture(canvas, inputs, style); });
}

} // namespace dimmerlin
