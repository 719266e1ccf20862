// What the page's explanations ask of the model and the inset's renderer: the same functions as
// the window's tooltips and inset, in the designed view or the fit view, their results handed to
// JavaScript in named blocks.

#include "DrawLampInset.h"
#include "ExactWidths.h"
#include "Explanation.h"
#include "LampView.h"
#include "PageAnswers.h"
#include "PagePrediction.h"
#include "PageScene.h"
#include "PredictionWords.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"
#include "ShownPoints.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace {

using namespace dimmerlin;

// The last answers, read by JavaScript straight after the call that wrote them.
PageMeasures measuresAnswer;
PageLookBack lookBackAnswer;
PageSentences sentencesAnswer;

// The last inset, alive until the next DrawInset, as the diagram's bitmap is.
TBitmap inset;

// Whether the explanations can be asked of the scene's block: an area wide enough for the
// designed view's scene, and inputs in their ranges.
bool Explainable(const PageScene& scene) {
    return scene.Width >= MinWidth && InRange(scene);
}

// Keeps `sentences` in the answer's block, which holds as many as any explanation says.
const PageSentences* Said(const std::vector<Sentence>& sentences) {
    sentencesAnswer = {};
    for (std::size_t index = 0; index < sentences.size() && index < MostSentences; ++index) {
        sentencesAnswer.Ids[index] = static_cast<std::int32_t>(sentences[index].Id);
        for (std::size_t number = 0; number < 3; ++number) {
            sentencesAnswer.Numbers[3 * index + number] =
                static_cast<std::int32_t>(sentences[index].Numbers[number]);
        }
        sentencesAnswer.Count = static_cast<std::int32_t>(index + 1);
    }
    return &sentencesAnswer;
}

} // namespace

extern "C" {

// The readout's sentences, the same choice as the window's: the measures as drawn, by the
// formula, and why the two may differ; none in predict mode. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const PageSentences* ReadoutSentences() {
    const PageScene& scene = ThePageScene();
    return Explainable(scene) ? Said(Readout(ShownOf(scene))) : nullptr;
}

// The tooltip's sentences at (X, Y) of the drawing area: what the point of the screen there
// sees, or the scene's measures; none while the shadow is hidden. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const PageSentences* ToolTipSentences(int X, int Y) {
    const PageScene& scene = ThePageScene();
    return Explainable(scene) ? Said(ToolTip(ShownOf(scene), X, Y)) : nullptr;
}

// What the look back from the screen's point under `Column` sees, as said: the column's sentence
// and the inset's line; none in predict mode. Null for values out of range.
EMSCRIPTEN_KEEPALIVE const PageSentences* LookBackSentences(int Column) {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return nullptr;
    }
    ShownPicture shown = ShownOf(scene);
    shown.PointAt(Column);
    return Said(LookBackSaid(shown));
}

// What predict mode's line says in centimetres of the page's marks, the window's choice
// (PredictionWords.h): none in pixels, where the page keeps its own words. Null for values out of
// range.
EMSCRIPTEN_KEEPALIVE const PageSentences* PredictionSentences() {
    const PageScene& scene = ThePageScene();
    return Explainable(scene) ? Said(PredictionSaid(ShownOf(scene), PagePrediction())) : nullptr;
}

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

// The view back at the lamp from the screen's point under `Column`; null for values out of
// range.
EMSCRIPTEN_KEEPALIVE const PageLookBack* LookBack(int Column) {
    const PageScene& scene = ThePageScene();
    if (!Explainable(scene)) {
        return nullptr;
    }
    const ShownPicture shown = ShownOf(scene);
    const LampView view = LookBackAtColumn(Column, shown);
    lookBackAnswer = {
        .Zone = static_cast<std::int32_t>(view.Zone),
        .Percent = SeenPercent(view.Seen),
        .PointLamp = view.Lamp.To == 0 ? 1 : 0,
        .Seen = view.Seen.Numerator > 0 ? 1 : 0,
        .BaseRow = BaseRowAt(Column, shown),
    };
    return &lookBackAnswer;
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
        const ShownPicture shown = ShownOf(scene);
        inset = shown.Scene().Lamp() == LampKind::Strip()
                    ? DrawLampInset(LookBackAtColumn(Column, shown))
                    : DrawLampInset(LookBackAtLightFromColumn(Column, shown));
    } catch (const std::exception&) {
        inset = TBitmap();
        return nullptr;
    }
    return reinterpret_cast<const std::uint8_t*>(inset.Bits());
}
}
