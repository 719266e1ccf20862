// The page's predict mode keeps its marks here, in the model's Prediction, so that placing,
// picking up and checking them follow the window's rules exactly; JavaScript asks and reads the
// answers in named blocks. The model keeps the marks as positions on the screen line from the
// axis, so that they stay on the same point of the screen whatever the picture's width; here
// they are given and read as columns of the designed view of the scene block's area.

#include "PagePrediction.h"

#include "PageAnswers.h"
#include "PageScene.h"
#include "PredictionArea.h"
#include "PredictionMarks.h"
#include "ShadowScene.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using namespace dimmerlin;

Prediction prediction;

// The last answers, read by JavaScript straight after the call that wrote them.
PageMarks marksAnswer;
PageCheck checkAnswer;
PageArea areaAnswer;
PagePlacement placementAnswer;

constexpr std::int32_t NoMark = INT32_MIN;

int OrNone(const std::optional<int>& mark) {
    return mark ? *mark : -1;
}

// The designed view of the scene block, or nothing for values out of range.
std::optional<ShadowScene> DesignedScene() {
    const PageScene& scene = ThePageScene();
    if (scene.Width < MinWidth || !InRange(scene)) {
        return std::nullopt;
    }
    return ComputeShadowScene(scene.Width, InputsOf(scene));
}

} // namespace

namespace dimmerlin {

const Prediction& PagePrediction() {
    return prediction;
}

void ClearPagePrediction() {
    prediction.Clear();
}

} // namespace dimmerlin

extern "C" {

// No marks: a new try.
EMSCRIPTEN_KEEPALIVE void ClearPrediction() {
    prediction.Clear();
}

// Places the first mark not yet placed at Column and selects it: its index, or -1 when all four
// are placed or the scene is out of range.
EMSCRIPTEN_KEEPALIVE int PlaceNextMark(int Column) {
    const std::optional<ShadowScene> scene = DesignedScene();
    return scene ? OrNone(prediction.PlaceNext(PositionOfColumn(*scene, Column))) : -1;
}

// Moves a placed mark to Column and selects it; any other mark, or a scene out of range, is
// ignored.
EMSCRIPTEN_KEEPALIVE void MoveMark(int Mark, int Column) {
    const std::optional<ShadowScene> scene = DesignedScene();
    if (scene && Mark >= 0 && Mark < PredictedEdgeCount && prediction.Mark(Mark)) {
        prediction.Move(Mark, PositionOfColumn(*scene, Column));
    }
}

// Selects a placed mark; any other is ignored.
EMSCRIPTEN_KEEPALIVE void SelectMark(int Mark) {
    prediction.Select(Mark);
}

// The placed mark that a press at Column picks up, within Reach columns; -1 for none.
EMSCRIPTEN_KEEPALIVE int MarkNear(int Column, int Reach) {
    const std::optional<ShadowScene> scene = DesignedScene();
    return scene ? OrNone(prediction.MarkNear(PositionOfColumn(*scene, Column), Reach)) : -1;
}

// The marks, each a column or none, and the selected mark; every mark none for a scene out of
// range.
EMSCRIPTEN_KEEPALIVE const PageMarks* PredictionMarks() {
    const std::optional<ShadowScene> scene = DesignedScene();
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const std::optional<int> position = prediction.Mark(mark);
        marksAnswer.Marks[static_cast<std::size_t>(mark)] =
            scene && position ? ColumnOfPosition(*scene, *position) : NoMark;
    }
    marksAnswer.Selected = prediction.Selected();
    return &marksAnswer;
}

// How far each mark lies from its edge (the same in the designed view of every area), and whether
// the middle two are the overlap's edges: null for values out of range or before all four marks
// are placed.
EMSCRIPTEN_KEEPALIVE const PageCheck* CheckMarks() {
    const PageScene& scene = ThePageScene();
    if (scene.Width < MinWidth || !InRange(scene) || !prediction.Complete()) {
        return nullptr;
    }
    const PredictionResult result =
        CheckPrediction(prediction, TargetsOf(ComputeShadowScene(scene.Width, InputsOf(scene))));
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        checkAnswer.Offsets[static_cast<std::size_t>(mark)] =
            result.Offsets[static_cast<std::size_t>(mark)];
    }
    checkAnswer.Overlap = result.Overlap ? 1 : 0;
    return &checkAnswer;
}

// The column where Space places the next mark, Prediction's rule, in the designed view of the
// scene's area (the page keeps it in the picture); INT32_MIN for values out of range.
EMSCRIPTEN_KEEPALIVE int KeyPlacementColumn() {
    const std::optional<ShadowScene> scene = DesignedScene();
    return scene ? ColumnOfPosition(*scene, prediction.KeyPlacement()) : NoMark;
}

// The axis's column in the designed view of the scene's area; INT32_MIN for values out of
// range.
EMSCRIPTEN_KEEPALIVE int AxisColumn() {
    const PageScene& scene = ThePageScene();
    if (scene.Width < MinWidth || !InRange(scene)) {
        return NoMark;
    }
    return ComputeShadowScene(scene.Width, InputsOf(scene)).AxisX;
}

// The smallest drawing area, at least MinWidth by MinHeight, whose designed view shows the whole
// scene of the scene's inputs: the window's rule (PredictionArea.h). Null for values out of range;
// the scene's own area is not read.
EMSCRIPTEN_KEEPALIVE const PageArea* WholeSceneArea(int MinWidth, int MinHeight) {
    const PageScene& scene = ThePageScene();
    if (!InputsInRange(scene) || MinWidth < 0 || MinHeight < 0) {
        return nullptr;
    }
    const PictureSize area = dimmerlin::WholeSceneArea(InputsOf(scene), {MinWidth, MinHeight});
    areaAnswer = {area.Width, area.Height};
    return &areaAnswer;
}

// Where a picture that keeps at least LeastWidth by LeastHeight pixels is shown in an area of
// AreaWidth by AreaHeight, below its first Top rows (at its bottom with AtBottom): the window's
// rule (PlacePicture). A least size of 0 by 0 asks for none.
EMSCRIPTEN_KEEPALIVE const PagePlacement* PlacePicture(int AreaWidth, int AreaHeight,
                                                       int LeastWidth, int LeastHeight, int Top,
                                                       int AtBottom) {
    std::optional<PictureSize> least;
    if (LeastWidth > 0 || LeastHeight > 0) {
        least = PictureSize{LeastWidth, LeastHeight};
    }
    const PicturePlacement placement = dimmerlin::PlacePicture(
        {std::max(AreaWidth, 0), std::max(AreaHeight, 0)}, least, Top, AtBottom != 0);
    placementAnswer = {placement.Picture.Width, placement.Picture.Height, placement.Left,
                       placement.Top,           placement.Shown.Width,    placement.Shown.Height,
                       placement.Shrunk ? 1 : 0};
    return &placementAnswer;
}
}
