// What the page's explanations ask of the model and the inset's renderer: the same functions as
// the window's tooltips and inset, their results handed to JavaScript as a few whole numbers.

#include "DrawLampInset.h"
#include "ExactWidths.h"
#include "LampView.h"
#include "PointedColumn.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cstdint>
#include <exception>

namespace {

using namespace dimmerlin;

// The last answer, read by JavaScript straight after the call that wrote it.
std::int32_t answer[11];

// The last inset, alive until the next DrawInset, as the diagram's bitmap is.
TBitmap inset;

bool InScene(int Width, int Ds, int Dl, int W2l) {
    return Width >= MinWidth && Ds >= MinDs && Ds <= MaxDs && Dl >= MinDl && Dl <= MaxDl &&
           W2l >= MinW2l && W2l <= MaxW2l;
}

} // namespace

extern "C" {

// The shadow's measures: case (ShadowCase's order), umbra, overlap, penumbra and shadow widths in
// pixels; where the shadow begins on the left and the axis lie; and the umbra, penumbra, shadow
// and overlap widths by the formula, in hundredths of a pixel. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const std::int32_t* MeasureScene(int Width, int Ds, int Dl, int W2l) {
    if (!InScene(Width, Ds, Dl, W2l)) {
        return nullptr;
    }
    const ShadowScene scene = ComputeShadowScene(Width, Ds, Dl, W2l);
    const ShadowMeasures measures = MeasureShadow(scene);
    answer[0] = static_cast<std::int32_t>(measures.Case);
    answer[1] = measures.UmbraWidth;
    answer[2] = measures.OverlapWidth;
    answer[3] = measures.PenumbraWidth;
    answer[4] = measures.ShadowWidth;
    answer[5] = scene.OuterLeftX;
    answer[6] = scene.AxisX;
    const ExactShadowWidths exact = ExactWidthsOf(Ds, Dl, W2l);
    answer[7] = static_cast<std::int32_t>(exact.Umbra.Hundredths());
    answer[8] = static_cast<std::int32_t>(exact.Penumbra.Hundredths());
    answer[9] = static_cast<std::int32_t>(exact.Shadow.Hundredths());
    answer[10] = static_cast<std::int32_t>(exact.Overlap.Hundredths());
    return answer;
}

// The column of the screen that a pointer at (X, Y) of the drawing area points at, or INT_MIN
// where it points at none (nor for values out of range).
EMSCRIPTEN_KEEPALIVE int PointedColumnAt(int Width, int Ds, int Dl, int W2l, int X, int Y) {
    if (!InScene(Width, Ds, Dl, W2l)) {
        return INT_MIN;
    }
    return PointedColumn(ComputeShadowScene(Width, Ds, Dl, W2l), X, Y).value_or(INT_MIN);
}

// The view back at the lamp from the screen's point at `Column`: its zone (ColumnZone's order),
// the part seen in percent as the window says it, whether the lamp is a point, and whether any of
// it is seen. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const std::int32_t* LookBack(int Width, int Ds, int Dl, int W2l, int Column) {
    if (!InScene(Width, Ds, Dl, W2l)) {
        return nullptr;
    }
    const LampView view = LookBackAtLamp(Column, Width, Ds, Dl, W2l);
    answer[0] = static_cast<std::int32_t>(view.Zone);
    answer[1] = SeenPercent(view.Seen);
    answer[2] = view.Lamp.To == 0 ? 1 : 0;
    answer[3] = view.Seen.Numerator > 0 ? 1 : 0;
    answer[4] = 0;
    return answer;
}

// Paints the inset of that view, LampInsetWidth by LampInsetHeight pixels in canvas order, and
// returns the address of its pixels; null for values out of range or when memory runs out.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawInset(int Width, int Ds, int Dl, int W2l, int Column) {
    inset = TBitmap();
    if (!InScene(Width, Ds, Dl, W2l)) {
        return nullptr;
    }
    try {
        inset = DrawLampInset(LookBackAtLamp(Column, Width, Ds, Dl, W2l));
    } catch (const std::exception&) {
        inset = TBitmap();
        return nullptr;
    }
    return reinterpret_cast<const std::uint8_t*>(inset.Bits());
}
}
