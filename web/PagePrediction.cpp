// The page's predict mode keeps its marks here, in the model's Prediction, so that placing,
// picking up and checking them follow the window's rules exactly; JavaScript asks and reads the
// answers as a few whole numbers.

#include "PagePrediction.h"

#include "ShadowScene.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cstdint>
#include <optional>

namespace {

using namespace dimmerlin;

Prediction prediction;

// The last answer, read by JavaScript straight after the call that wrote it.
std::int32_t answer[PredictedEdgeCount + 2];

constexpr std::int32_t NoMark = INT32_MIN;

int OrNone(const std::optional<int>& mark) {
    return mark ? *mark : -1;
}

} // namespace

namespace dimmerlin {

const Prediction& PagePrediction() {
    return prediction;
}

} // namespace dimmerlin

extern "C" {

// No marks: a new try.
EMSCRIPTEN_KEEPALIVE void ClearPrediction() {
    prediction.Clear();
}

// Places the first mark not yet placed at Column and selects it: its index, or -1 when all four
// are placed.
EMSCRIPTEN_KEEPALIVE int PlaceNextMark(int Column) {
    return OrNone(prediction.PlaceNext(Column));
}

// Moves a placed mark to Column and selects it; any other mark is ignored.
EMSCRIPTEN_KEEPALIVE void MoveMark(int Mark, int Column) {
    if (Mark >= 0 && Mark < PredictedEdgeCount && prediction.Mark(Mark)) {
        prediction.Move(Mark, Column);
    }
}

// Selects a placed mark; any other is ignored.
EMSCRIPTEN_KEEPALIVE void SelectMark(int Mark) {
    prediction.Select(Mark);
}

// The placed mark that a press at Column picks up, within Reach columns; -1 for none.
EMSCRIPTEN_KEEPALIVE int MarkNear(int Column, int Reach) {
    return OrNone(prediction.MarkNear(Column, Reach));
}

// The marks: four columns (INT32_MIN for one not placed), then the selected mark.
EMSCRIPTEN_KEEPALIVE const std::int32_t* PredictionMarks() {
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        answer[mark] = prediction.Mark(mark).value_or(NoMark);
    }
    answer[PredictedEdgeCount] = prediction.Selected();
    return answer;
}

// How far each mark lies from its edge in the designed view of a drawing area Width pixels wide,
// then 1 where the middle two are the overlap's edges: null for values out of range or before
// all four marks are placed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* CheckMarks(int Width, int Ds, int Dl, int W2l) {
    if (Width < MinWidth || !SceneInputs::InRange(Ds, Dl, W2l) || !prediction.Complete()) {
        return nullptr;
    }
    const PredictionResult result =
        CheckPrediction(prediction, TargetsOf(ComputeShadowScene(Width, Ds, Dl, W2l)));
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        answer[mark] = result.Offsets[static_cast<std::size_t>(mark)];
    }
    answer[PredictedEdgeCount] = result.Overlap ? 1 : 0;
    return answer;
}

// The axis's column in the designed view, where the keys place the first mark from; INT32_MIN
// for values out of range.
EMSCRIPTEN_KEEPALIVE int AxisColumn(int Width, int Ds, int Dl, int W2l) {
    if (Width < MinWidth || !SceneInputs::InRange(Ds, Dl, W2l)) {
        return NoMark;
    }
    return ComputeShadowScene(Width, Ds, Dl, W2l).AxisX;
}
}
