// What the page's explanations ask of the model and the inset's renderer: the same functions as
// the window's tooltips and inset, in the designed view or the fit view, their results handed to
// JavaScript as a few whole numbers.

#include "DrawLampInset.h"
#include "ExactWidths.h"
#include "FitView.h"
#include "LampView.h"
#include "PointedColumn.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cstdint>
#include <exception>
#include <optional>

namespace {

using namespace dimmerlin;

// The last answer, read by JavaScript straight after the call that wrote it.
std::int32_t answer[11];

// The last inset, alive until the next DrawInset, as the diagram's bitmap is.
TBitmap inset;

// A drawing area of Width by Height pixels showing the scene of Ds, Dl and W2l, in the fit view
// when Fit is 1.
struct ShownScene {
    int Width;
    int Height;
    int Ds;
    int Dl;
    int W2l;
    bool Fit;

    bool InRange() const {
        return Width >= MinWidth && Height >= 0 && SceneInputs::InRange(Ds, Dl, W2l);
    }

    SceneInputs Scene() const { return SceneInputs(Ds, Dl, W2l); }

    // The view back at the lamp from the screen's point under the area's column `column`.
    LampView ViewFrom(int column) const {
        if (Fit) {
            return LookBackFromScreen(FitColumnOffset(ComputeFitFrame(Width, Height), column),
                                      Scene());
        }
        return LookBackAtLamp(column, ComputeShadowScene(Width, Scene()));
    }

    std::optional<int> Pointed(int x, int y) const {
        if (Fit) {
            return PointedFitColumn(ComputeFitFrame(Width, Height), x, y, Scene());
        }
        return PointedColumn(ComputeShadowScene(Width, Scene()), x, y);
    }

    int BaseRow(int column) const {
        return Fit ? FitBaseRow(ComputeFitFrame(Width, Height), column) : BaseY(column);
    }
};

} // namespace

extern "C" {

// The shadow's measures: case (ShadowCase's order), umbra, overlap, penumbra and shadow widths in
// pixels, as the designed view draws them; two numbers left for other answers; and the umbra,
// penumbra, shadow and overlap widths by the formula, in hundredths of a pixel. Null for values
// out of range.
EMSCRIPTEN_KEEPALIVE const std::int32_t* MeasureScene(int Width, int Ds, int Dl, int W2l) {
    if (!ShownScene{Width, 0, Ds, Dl, W2l, false}.InRange()) {
        return nullptr;
    }
    const ShadowMeasures measures = MeasureShadow(ComputeShadowScene(Width, Ds, Dl, W2l));
    answer[0] = static_cast<std::int32_t>(measures.Case);
    answer[1] = measures.UmbraWidth;
    answer[2] = measures.OverlapWidth;
    answer[3] = measures.PenumbraWidth;
    answer[4] = measures.ShadowWidth;
    answer[5] = 0;
    answer[6] = 0;
    const ExactShadowWidths exact = ExactWidthsOf(SceneInputs(Ds, Dl, W2l));
    answer[7] = static_cast<std::int32_t>(exact.Umbra.Hundredths());
    answer[8] = static_cast<std::int32_t>(exact.Penumbra.Hundredths());
    answer[9] = static_cast<std::int32_t>(exact.Shadow.Hundredths());
    answer[10] = static_cast<std::int32_t>(exact.Overlap.Hundredths());
    return answer;
}

// The column of the screen that a pointer at (X, Y) of the drawing area points at, or INT_MIN
// where it points at none (nor for values out of range).
EMSCRIPTEN_KEEPALIVE int PointedColumnAt(int Width, int Height, int Ds, int Dl, int W2l, int Fit,
                                         int X, int Y) {
    const ShownScene shown{Width, Height, Ds, Dl, W2l, Fit == 1};
    if (!shown.InRange()) {
        return INT_MIN;
    }
    return shown.Pointed(X, Y).value_or(INT_MIN);
}

// The view back at the lamp from the screen's point under `Column`: its zone (ColumnZone's
// order), the part seen in percent as the window says it, whether the lamp is a point, whether
// any of it is seen, and the base line's row at the column. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const std::int32_t* LookBack(int Width, int Height, int Ds, int Dl, int W2l,
                                                  int Fit, int Column) {
    const ShownScene shown{Width, Height, Ds, Dl, W2l, Fit == 1};
    if (!shown.InRange()) {
        return nullptr;
    }
    const LampView view = shown.ViewFrom(Column);
    answer[0] = static_cast<std::int32_t>(view.Zone);
    answer[1] = SeenPercent(view.Seen);
    answer[2] = view.Lamp.To == 0 ? 1 : 0;
    answer[3] = view.Seen.Numerator > 0 ? 1 : 0;
    answer[4] = shown.BaseRow(Column);
    return answer;
}

// Where the keyboard's look back starts: the middle of the left penumbra's columns, where the
// view tells most, or, where there is none in the area, its middle column. -1 for values out of
// range or an area without columns.
EMSCRIPTEN_KEEPALIVE int StartColumn(int Width, int Height, int Ds, int Dl, int W2l, int Fit) {
    const ShownScene shown{Width, Height, Ds, Dl, W2l, Fit == 1};
    if (!shown.InRange() || Width == 0) {
        return -1;
    }
    int first = -1;
    int last = -1;
    for (int column = 0; column < Width; ++column) {
        if (shown.ViewFrom(column).Zone == ColumnZone::LeftPenumbra) {
            first = first < 0 ? column : first;
            last = column;
        } else if (first >= 0) {
            break;
        }
    }
    return first >= 0 ? first + (last - first) / 2 : Width / 2;
}

// Paints the inset of the view from `Column`, LampInsetWidth by LampInsetHeight pixels in canvas
// order, and returns the address of its pixels; null for values out of range or when memory runs
// out.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawInset(int Width, int Height, int Ds, int Dl, int W2l,
                                                   int Fit, int Column) {
    inset = TBitmap();
    const ShownScene shown{Width, Height, Ds, Dl, W2l, Fit == 1};
    if (!shown.InRange()) {
        return nullptr;
    }
    try {
        inset = DrawLampInset(shown.ViewFrom(Column));
    } catch (const std::exception&) {
        inset = TBitmap();
        return nullptr;
    }
    return reinterpret_cast<const std::uint8_t*>(inset.Bits());
}
}
