// The renderer's entry for the browser page: paints the diagram and hands JavaScript the address
// of its pixels in canvas order (red, green, blue, alpha bytes), which JavaScript wraps in an
// ImageData without copying.

#include "DrawShadowDiagram.h"

#include <emscripten/emscripten.h>
#include <wasm_simd128.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace {

using namespace dimmerlin;

// The bitmap of the last redraw, alive from DrawDiagram until FreeDiagram so that JavaScript can
// read its pixels in between.
TBitmap diagram;

// The bitmap keeps 0xFFRRGGBB words, which little-endian memory holds as blue, green, red,
// alpha; a canvas wants red first. The bytes are reordered in place, sixteen at a time, so the
// pixels are never copied. A swizzle with the order in a register runs about twice as fast in
// Chromium as the same order written as a constant shuffle.
void SwapRedAndBlue(TBitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.Row(0));
    const std::size_t size =
        static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()) * 4;
    const v128_t order = wasm_i8x16_make(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    std::size_t index = 0;
    for (; index + 16 <= size; index += 16) {
        wasm_v128_store(bytes + index, wasm_i8x16_swizzle(wasm_v128_load(bytes + index), order));
    }
    for (; index < size; index += 4) {
        std::swap(bytes[index], bytes[index + 2]);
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
