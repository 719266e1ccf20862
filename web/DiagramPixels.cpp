// The renderer's entry for the browser page: paints the diagram and hands JavaScript the address
// of its pixels in canvas order (red, green, blue, alpha bytes), which JavaScript wraps in an
// ImageData without copying.

#include "DiagramPicture.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>

namespace {

using namespace dimmerlin;

// The bitmap of the last redraw, alive until the next DrawDiagram or FreeDiagram so that
// JavaScript can read its pixels in between. A redraw at the same size paints over it whole
// instead of allocating a new one; its address then stays the same too.
TBitmap diagram;

// The build stores pixels in canvas order (DIMMERLIN_PIXEL_CANVAS_ORDER), so JavaScript can hand
// the bitmap's bytes to the canvas as they are.
static_assert(PixelFromColor(clRed) == 0xFF0000FFu && PixelFromColor(clBlue) == 0xFFFF0000u,
              "the page's bitmaps must hold red, green, blue, alpha bytes");

bool InRange(int value, int low, int high) {
    return low <= value && value <= high;
}

} // namespace

extern "C" {

// Paints the diagram for a drawing area of Width by Height pixels: the fit view when Fit is 1,
// the designed view when it is 0 (or left out), with the parts named when Labels is 1. Returns 1
// when its pixels are ready at DiagramBits, and 0 for values out of range or when memory runs
// out.
EMSCRIPTEN_KEEPALIVE int DrawDiagram(int Width, int Height, int Ds, int Dl, int W2l, int Fit,
                                     int Labels) {
    if (Width < 0 || Height < 0 || !InRange(Ds, 0, 300) || !InRange(Dl, 5, 300) ||
        !InRange(W2l, 0, 100)) {
        diagram = TBitmap();
        return 0;
    }
    try {
        if (diagram.Width() != Width || diagram.Height() != Height) {
            // The old pixels are freed first, so that the memory never has to hold two pictures.
            diagram = TBitmap();
            diagram = TBitmap::Uninitialized(Width, Height);
        }
        PictureStyle style;
        style.View = Fit == 1 ? DiagramView::Fit : DiagramView::Designed;
        style.Labels = Labels == 1;
        DrawDiagramPictureInto(diagram, Ds, Dl, W2l, style);
    } catch (const std::exception&) {
        diagram = TBitmap();
        return 0;
    }
    return 1;
}

// The address of the last redraw's Width * Height * 4 bytes, valid until the next DrawDiagram
// or FreeDiagram.
EMSCRIPTEN_KEEPALIVE std::uintptr_t DiagramBits() {
    return reinterpret_cast<std::uintptr_t>(diagram.Bits());
}

// Frees the pixels of the last redraw; the next DrawDiagram allocates them again.
EMSCRIPTEN_KEEPALIVE void FreeDiagram() {
    diagram = TBitmap();
}
}
