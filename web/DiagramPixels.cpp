// The renderer's entry for the browser page: paints the diagram and hands JavaScript the address
// of its pixels in canvas order (red, green, blue, alpha bytes), which JavaScript wraps in an
// ImageData without copying.

#include "DrawShadowDiagram.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>

namespace {

using namespace dimmerlin;

// The bitmap of the last redraw, alive from DrawDiagram until FreeDiagram so that JavaScript can
// read its pixels in between.
TBitmap diagram;

// The bitmap keeps 0xFFRRGGBB words, which little-endian memory holds as blue, green, red,
// alpha; a canvas wants red first. Swapping the two bytes in place keeps the one copy of the
// pixels, and a loop this plain compiles to vector instructions.
void SwapRedAndBlue(TBitmap& bitmap) {
    Pixel* pixels = bitmap.Row(0);
    const std::int64_t count = std::int64_t{bitmap.Width()} * bitmap.Height();
    for (std::int64_t index = 0; index < count; ++index) {
        const Pixel pixel = pixels[index];
        pixels[index] = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
    }
}

bool InRange(int value, int low, int high) {
    return low <= value && value <= high;
}

} // namespace

extern "C" {

// Paints the diagram for a drawing area of Width by Height pixels. Returns 1 when its pixels
// are ready at DiagramBits, and 0 for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE int DrawDiagram(int Width, int Height, int Ds, int Dl, int W2l) {
    diagram = TBitmap();
    if (Width < 0 || Height < 0 || !InRange(Ds, 0, 300) || !InRange(Dl, 5, 300) ||
        !InRange(W2l, 0, 100)) {
        return 0;
    }
    try {
        diagram = DrawShadowDiagram(Width, Height, Ds, Dl, W2l);
    } catch (const std::exception&) {
        return 0;
    }
    SwapRedAndBlue(diagram);
    return 1;
}

// The address of the last redraw's Width * Height * 4 bytes, valid until the next DrawDiagram
// or FreeDiagram.
EMSCRIPTEN_KEEPALIVE std::uintptr_t DiagramBits() {
    return reinterpret_cast<std::uintptr_t>(diagram.Bits());
}

// Frees the pixels of the last redraw once the canvas holds them.
EMSCRIPTEN_KEEPALIVE void FreeDiagram() {
    diagram = TBitmap();
}
}
