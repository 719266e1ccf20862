// What the page's explanations ask of the model and the inset's renderer: the same functions as
// the window's tooltips and inset, in the designed view or the fit view, their results handed to
// JavaScript in named blocks.

#include "DrawLampInset.h"
#include "ExactWidths.h"
#include "FitView.h"
#include "LampView.h"
#include "PageAnswers.h"
#include "PageScene.h"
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

// The last answers, read by JavaScript straight after the call that wrote them.
PageMeasures measuresAnswer;
PageLookBack lookBackAnswer;

// The last inset, alive until the next DrawInset, as the diagram's bitmap is.
TBitmap inset;

// Whether the explanations can be asked of the scene's block: an area wide enough for the
// designed view's scene, and inputs in their ranges.
bool Explainable(const PageScene& scene) {
    return scene.Width >= MinWidth && InRange(scene);
}

// The view back at the lamp from the screen's point under the area's column `column`.
LampView ViewFrom(const PageScene& scene, int column) {
    if (scene.Fit == 1) {
        return LookBackFromScreen(
            FitColumnOffset(ComputeFitFrame(scene.Width, scene.Height), column), InputsOf(scene));
    }
    return LookBackAtLamp(column, ComputeShadowScene(scene.Width, InputsOf(scene)));
}

std::optional<int> Pointed(const PageScene& scene, int x, int y) {
    if (scene.Fit == 1) {
        return PointedFitColumn(ComputeFitFrame(scene.Width, scene.Height), x, y, InputsOf(scene));
    }
    return PointedColumn(ComputeShadowScene(scene.Width, InputsOf(scene)), x, y);
}

int BaseRow(const PageScene& scene, int column) {
    return scene.Fit == 1 ? FitBaseRow(ComputeFitFrame(scene.Width, scene.Height), column)
                          : BaseY(column);
}

} // namespace

extern "C" {

// The shadow's measures in the designed view of the scene's area; null for values out of range.
EMSCRIPTEN_KEEPALIVE const PageMeasures* MeasureScene() {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return nullptr;
    }
    const ShadowMeasures measures = MeasureShadow(ComputeShadowScene(scene.Width, InputsOf(scene)));
    const ExactShadowWidths exact = ExactWidthsOf(InputsOf(scene));
    measuresAnswer = {
        .Case = static_cast<std::int32_t>(measures.Case),
        .Umbra = measures.UmbraWidth,
        .Overlap = measures.OverlapWidth,
        .Penumbra = measures.PenumbraWidth,
        .Shadow = measures.ShadowWidth,
        .ExactUmbra = static_cast<std::int32_t>(exact.Umbra.Hundredths()),
        .ExactPenumbra = static_cast<std::int32_t>(exact.Penumbra.Hundredths()),
        .ExactShadow = static_cast<std::int32_t>(exact.Shadow.Hundredths()),
        .ExactOverlap = static_cast<std::int32_t>(exact.Overlap.Hundredths()),
    };
    return &measuresAnswer;
}

// The column of the screen that a pointer at (X, Y) of the drawing area points at, or INT_MIN
// where it points at none (nor for values out of range).
EMSCRIPTEN_KEEPALIVE int PointedColumnAt(int X, int Y) {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return INT_MIN;
    }
    return Pointed(scene, X, Y).value_or(INT_MIN);
}

// The view back at the lamp from the screen's point under `Column`; null for values out of
// range.
EMSCRIPTEN_KEEPALIVE const PageLookBack* LookBack(int Column) {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return nullptr;
    }
    const LampView view = ViewFrom(scene, Column);
    lookBackAnswer = {
        .Zone = static_cast<std::int32_t>(view.Zone),
        .Percent = SeenPercent(view.Seen),
        .PointLamp = view.Lamp.To == 0 ? 1 : 0,
        .Seen = view.Seen.Numerator > 0 ? 1 : 0,
        .BaseRow = BaseRow(scene, Column),
    };
    return &lookBackAnswer;
}

// Where the keyboard's look back starts: the middle of the left penumbra's columns, where the
// view tells most, or, where there is none in the area, its middle column. -1 for values out of
// range or an area without columns.
EMSCRIPTEN_KEEPALIVE int StartColumn() {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene) || scene.Width == 0) {
        return -1;
    }
    int first = -1;
    int last = -1;
    for (int column = 0; column < scene.Width; ++column) {
        if (ViewFrom(scene, column).Zone == ColumnZone::LeftPenumbra) {
            first = first < 0 ? column : first;
            last = column;
        } else if (first >= 0) {
            break;
        }
    }
    return first >= 0 ? first + (last - first) / 2 : scene.Width / 2;
}

// Paints the inset of the view from `Column`, LampInsetWidth by LampInsetHeight pixels in canvas
// order, and returns the address of its pixels; null for values out of range or when memory runs
// out.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawInset(int Column) {
    inset = TBitmap();
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return nullptr;
    }
    try {
        inset = DrawLampInset(ViewFrom(scene, Column));
    } catch (const std::exception&) {
        inset = TBitmap();
        return nullptr;
    }
    return reinterpret_cast<const std::uint8_t*>(inset.Bits());
}
}
