// Feeds the canvas arbitrary drawing calls, text among them, with arbitrary 32-bit coordinates on a
// small bitmap, and the renderers of both views arbitrary sizes and scene parameters in range,
// under AddressSanitizer and UndefinedBehaviorSanitizer: any out-of-bounds write, overflow or hang
// is a finding.

#include "DrawFitDiagram.h"
#include "DrawShadowDiagram.h"
#include "ShadowScene.h"
#include "TCanvas.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Input hands out the fuzzer's bytes front to back. Once they run out, every read yields zero, so
// a short input still drives each call to completion with zero arguments rather than stopping.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool Empty() const { return offset >= size; }

    std::uint8_t Byte() { return offset < size ? data[offset++] : 0; }

    // Four bytes are packed high byte first, so 01 02 03 04 gives 0x01020304, and missing bytes
    // count as zero. The memcpy then reinterprets the unsigned bits as signed, so FF FF FF FF
    // gives -1.
    std::int32_t Int() {
        std::uint32_t value = 0;
        for (int index = 0; index < 4; ++index) {
            value = value << 8 | Byte();
        }
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dimmerlin;
    Input input(data, size);
    // Each side is reduced to 0..64, so empty bitmaps are exercised as well.
    TBitmap bitmap(input.Byte() % 65, input.Byte() % 65);
    TCanvas canvas(bitmap);
    // At most 16 calls are made, fewer if the input ends first.
    for (int operations = 0; operations < 16 && !input.Empty(); ++operations) {
        const std::uint8_t operation = input.Byte();
        canvas.Pen.Color = input.Int() & 0xFFFFFF;
        canvas.Brush.Color = input.Int() & 0xFFFFFF;
        // The top bit of the operation byte picks a clear brush and the low three bits pick the
        // call. Bits 0x40 and 0x20 then steer case 6.
        canvas.Brush.Style = operation & 0x80 ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
        switch (operation % 8) {
        case 0:
            canvas.MoveTo(input.Int(), input.Int());
            break;
        case 1:
            canvas.LineTo(input.Int(), input.Int());
            break;
        case 2:
            canvas.Rectangle(input.Int(), input.Int(), input.Int(), input.Int());
            break;
        case 3: {
            // Zero to eight vertices, so empty, one- and two-point polygons occur too.
            std::vector<Point> points(input.Byte() % 9);
            for (Point& point : points) {
                point = {input.Int(), input.Int()};
            }
            canvas.Polygon(points);
            break;
        }
        case 4:
            canvas.Ellipse(input.Int(), input.Int(), input.Int(), input.Int());
            break;
        case 5: {
            const int width = input.Byte() % 97, height = input.Byte() % 97;
            // The multiplication binds before %, so the byte is doubled and then reduced. The
            // result always lies between the Min and Max bounds.
            const int ds = MinDs + input.Byte() * 2 % (MaxDs - MinDs + 1);
            const int dl = MinDl + input.Byte() * 2 % (MaxDl - MinDl + 1);
            const int w2l = MinW2l + input.Byte() % (MaxW2l - MinW2l + 1);
            const TBitmap diagram = DrawShadowDiagram(width, height, ds, dl, w2l);
            const TBitmap fit = DrawFitDiagram(width, height, SceneInputs(ds, dl, w2l));
            // Both renderers must return exactly the requested size. Otherwise the trap aborts,
            // and the input is reported as a finding.
            if (diagram.Width() != width || diagram.Height() != height || fit.Width() != width ||
                fit.Height() != height) {
                __builtin_trap();
            }
            break;
        }
        case 6: {
            const int first = input.Int(), height = input.Int();
            std::vector<TColor> shades(input.Byte() % 80);
            std::vector<int> bottoms(shades.size());
            for (std::size_t index = 0; index < shades.size(); ++index) {
                shades[index] = input.Int() & 0xFFFFFF;
                // Mostly rising bottoms, the fast case, and now and then any value.
                const std::uint32_t from = index > 0 && operation & 0x40 ? bottoms[index - 1] : 0;
                const std::uint32_t step = operation & 0x20 ? input.Int() : input.Byte() % 5;
                bottoms[index] = static_cast<int>(from + step);
            }
            canvas.PaintColumns({first, height, shades, bottoms});
            break;
        }
        case 7: {
            // Glyphs that reach left of the pen and below the baseline, and a malformed byte.
            const int x = input.Int(), y = input.Int();
            canvas.TextOut(x, y, "jW\xC3\xA9\xFFg");
            break;
        }
        }
    }
    // The return value is always 0; only a sanitizer report, a hang or the trap above marks an
    // input.
    return 0;
}
