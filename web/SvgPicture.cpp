// The picture as SVG for the page's save control, written by the same code as the tools' SVG.

#include "ByteSink.h"
#include "PagePrediction.h"
#include "PageStyle.h"
#include "PredictionMarks.h"
#include "SceneInputs.h"
#include "SvgDiagram.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

namespace {

using namespace dimmerlin;

// The last picture's text, alive until the next WriteSvg, WritePredictionSvg or FreeSvg.
StringSink svg;

// Has `write()` write the picture into `svg`: the address of its text, or null when memory runs
// out.
template <typename Write> const char* WritePicture(Write write) {
    svg.Bytes = std::string();
    try {
        write();
    } catch (const std::exception&) {
        svg.Bytes = std::string();
        return nullptr;
    }
    return svg.Bytes.data();
}

} // namespace

extern "C" {

// Writes the SVG picture that DrawDiagram paints with the same arguments and returns the address
// of its UTF-8 text, SvgLength bytes long; null for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE const char* WriteSvg(int Width, int Height, int Ds, int Dl, int W2l, int Fit,
                                          int Labels, int Profile) {
    if (Width < 0 || Height < 0 || !SceneInputs::InRange(Ds, Dl, W2l)) {
        svg.Bytes = std::string();
        return nullptr;
    }
    return WritePicture([&] {
        WriteDiagramPictureSvg(svg, Width, Height, SceneInputs(Ds, Dl, W2l),
                               PageStyle(Fit, Labels, Profile));
    });
}

// The same for the picture that DrawPrediction paints with the same arguments.
EMSCRIPTEN_KEEPALIVE const char* WritePredictionSvg(int Width, int Height, int Ds, int Dl, int W2l,
                                                    int Checked) {
    if (Width < 0 || Height < 0 || !SceneInputs::InRange(Ds, Dl, W2l)) {
        svg.Bytes = std::string();
        return nullptr;
    }
    return WritePicture([&] {
        WritePaintedSvg(svg, Width, Height, [&](Canvas& canvas) {
            PaintPredictionPicture(canvas, SceneInputs(Ds, Dl, W2l), PagePrediction(),
                                   Checked == 1);
        });
    });
}

EMSCRIPTEN_KEEPALIVE int SvgLength() {
    return static_cast<int>(svg.Bytes.size());
}

EMSCRIPTEN_KEEPALIVE void FreeSvg() {
    svg.Bytes = std::string();
}
}
