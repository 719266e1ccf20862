// The picture as SVG for the page's save control, written by the same code as the tools' SVG.

#include "ByteSink.h"
#include "EclipsePicture.h"
#include "PagePrediction.h"
#include "PageScene.h"
#include "PageStyle.h"
#include "PredictionMarks.h"
#include "SceneInputs.h"
#include "SvgDiagram.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

namespace {

using namespace dimmerlin;

// The last picture's text, alive until the next WriteSvg or FreeSvg.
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

// Writes the SVG picture that DrawPicture paints of the scene's block and returns the address of
// its UTF-8 text, SvgLength bytes long; null for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE const char* WriteSvg() {
    const PageScene& scene = ThePageScene();
    if (!InRange(scene)) {
        svg.Bytes = std::string();
        return nullptr;
    }
    return WritePicture([&] {
        if (ShowsEclipse(scene)) {
            WritePaintedSvg(svg, scene.Width, scene.Height, [&](Canvas& canvas) {
                PaintEclipse(canvas, EclipseInputsOf(scene), PageEclipseTexts());
            });
            return;
        }
        const PredictMode predict = PredictOf(scene);
        if (predict == PredictMode::Off) {
            WriteDiagramPictureSvg(svg, scene.Width, scene.Height, InputsOf(scene),
                                   PageStyle(scene));
            return;
        }
        WritePaintedSvg(svg, scene.Width, scene.Height, [&](Canvas& canvas) {
            PaintPredictionPicture(canvas, InputsOf(scene), PagePrediction(),
                                   predict == PredictMode::Checked, UnitsOf(scene),
                                   PageStyle(scene).Ruler.DecimalSign);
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
