// The picture as SVG for the page's save control, written by the same code as the tools' SVG.

#include "ByteSink.h"
#include "PageProfileTexts.h"
#include "SceneInputs.h"
#include "SvgDiagram.h"

#include <emscripten/emscripten.h>

#include <exception>
#include <string>

namespace {

using namespace dimmerlin;

// The last picture's text, alive until the next WriteSvg or FreeSvg.
StringSink svg;

} // namespace

extern "C" {

// Writes the SVG picture of the diagram for a drawing area of Width by Height pixels, with the
// brightness profile along the bottom when Profile is 1, and returns the address of its UTF-8
// text, SvgLength bytes long; null for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE const char* WriteSvg(int Width, int Height, int Ds, int Dl, int W2l,
                                          int Profile) {
    svg.Bytes = std::string();
    if (Width < 0 || Height < 0 || !SceneInputs::InRange(Ds, Dl, W2l)) {
        return nullptr;
    }
    try {
        WriteShadowDiagramSvg(svg, Width, Height, SceneInputs(Ds, Dl, W2l),
                              Profile == 1 ? &PageProfileTexts() : nullptr);
    } catch (const std::exception&) {
        svg.Bytes = std::string();
        return nullptr;
    }
    return svg.Bytes.data();
}

EMSCRIPTEN_KEEPALIVE int SvgLength() {
    return static_cast<int>(svg.Bytes.size());
}

EMSCRIPTEN_KEEPALIVE void FreeSvg() {
    svg.Bytes = std::string();
}
}
