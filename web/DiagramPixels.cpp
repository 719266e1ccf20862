// The renderer's entry for the browser page: paints the diagram and hands JavaScript the address
// of its pixels in canvas order (red, green, blue, alpha bytes), which JavaScript wraps in an
// ImageData without copying.

#include "DiagramPicture.h"
#include "PagePrediction.h"
#include "PageScene.h"
#include "PageStyle.h"
#include "PredictionMarks.h"
#include "TCanvas.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <string>

namespace {

using namespace dimmerlin;

// The bitmap of the last redraw, alive until the next DrawPicture or FreeDiagram so that
// JavaScript can read its pixels in between. A redraw at the same size paints over it whole
// instead of allocating a new one; its address then stays the same too.
TBitmap diagram;

// The build stores pixels in canvas order (DIMMERLIN_PIXEL_CANVAS_ORDER), so JavaScript can hand
// the bitmap's bytes to the canvas as they are.
static_assert(PixelFromColor(clRed) == 0xFF0000FFu && PixelFromColor(clBlue) == 0xFFFF0000u,
              "the page's bitmaps must hold red, green, blue, alpha bytes");

// Paints `paint(diagram)` over a bitmap of Width by Height pixels, the last one's when it has
// that size: 1 when its pixels are ready at DiagramBits, 0 when memory runs out.
template <typename Paint> int PaintDiagram(int Width, int Height, Paint paint) {
    try {
        if (diagram.Width() != Width || diagram.Height() != Height) {
            // The old pixels are freed first, so that the memory never has to hold two pictures.
            diagram = TBitmap();
            diagram = TBitmap::Uninitialized(Width, Height);
        }
        paint(diagram);
    } catch (const std::exception&) {
        diagram = TBitmap();
        return 0;
    }
    return 1;
}

} // namespace

extern "C" {

// Paints the picture of the scene's block for its drawing area: the fit view or the designed
// one, with the parts named and, in the designed view, the brightness profile along the bottom
// where the scene asks for them; or, in predict mode, the designed view without the band and the
// rays until checked, and the marks of PagePrediction over it, each with its offset once
// checked. Returns 1 when its pixels are ready at DiagramBits, and 0 for values out of range or
// when memory runs out.
EMSCRIPTEN_KEEPALIVE int DrawPicture() {
    const PageScene& scene = ThePageScene();
    if (!InRange(scene)) {
        diagram = TBitmap();
        return 0;
    }
    return PaintDiagram(scene.Width, scene.Height, [&](TBitmap& bitmap) {
        const PagePredict predict = PredictOf(scene);
        if (predict == PagePredict::Off) {
            DrawDiagramPictureInto(bitmap, InputsOf(scene), PageStyle(scene));
        } else {
            TCanvas canvas(bitmap);
            PaintPredictionPicture(canvas, InputsOf(scene), PagePrediction(),
                                   predict == PagePredict::Checked);
        }
    });
}

// The first row of the profile graph's strip in a picture Height rows high, where the page's
// readout keeps above it; 0 for an empty picture.
EMSCRIPTEN_KEEPALIVE int ProfileGraphTop(int Height) {
    return Height < 1 ? 0 : LayoutProfileGraph(Height).Top;
}

// The address of the last redraw's Width * Height * 4 bytes, valid until the next DrawPicture
// or FreeDiagram.
EMSCRIPTEN_KEEPALIVE std::uintptr_t DiagramBits() {
    return reinterpret_cast<std::uintptr_t>(diagram.Bits());
}

// Frees the pixels of the last redraw; the next DrawPicture allocates them again.
EMSCRIPTEN_KEEPALIVE void FreeDiagram() {
    diagram = TBitmap();
}

// The labels' words, UTF-8, for every later picture.
EMSCRIPTEN_KEEPALIVE void SetLabelTexts(const char* Lamp, const char* Plate, const char* Screen,
                                        const char* Umbra, const char* Penumbra) {
    SetPageLabelTexts(LabelTexts{Lamp, Plate, Screen, Umbra, Penumbra});
}

// The profile graph's words, UTF-8, for every later picture.
EMSCRIPTEN_KEEPALIVE void SetProfileTexts(const char* Title, const char* Penumbra,
                                          const char* Umbra, const char* Overlap) {
    SetPageProfileTexts(ProfileGraphTexts{Title, Penumbra, Umbra, Overlap});
}

// The scene inputs' table, the one the window and the tool use, so that the page need not type
// the ranges again. SceneInputCount() rows (ds, dl, w2l).
EMSCRIPTEN_KEEPALIVE int SceneInputCount() {
    return static_cast<int>(SceneInputTable.size());
}

// One field of a row: 0 the least value, 1 the greatest, 2 the value at start, 3 the bar's
// direction (1 vertical, 0 horizontal). -1 for a row or field that does not exist.
EMSCRIPTEN_KEEPALIVE int SceneInputField(int row, int field) {
    if (row < 0 || row >= SceneInputCount()) {
        return -1;
    }
    const SceneInputInfo& info = SceneInputTable[static_cast<std::size_t>(row)];
    switch (field) {
    case 0:
        return info.Min;
    case 1:
        return info.Max;
    case 2:
        return info.Start;
    case 3:
        return info.Direction == BarDirection::Vertical ? 1 : 0;
    default:
        return -1;
    }
}

// The address of a row's name ("ds", "dl" or "w2l", as the page's address writes it): ASCII
// bytes ended by a 0 byte, valid for the module's lifetime; 0 for a row that does not exist.
EMSCRIPTEN_KEEPALIVE std::uintptr_t SceneInputName(int row) {
    if (row < 0 || row >= SceneInputCount()) {
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(
        SceneInputTable[static_cast<std::size_t>(row)].Name.data());
}
}
