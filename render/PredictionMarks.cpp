#include "PredictionMarks.h"

#include "DrawShadowDiagram.h"

#include <array>
#include <string>

namespace dimmerlin {

namespace {

constexpr int PointerHeight = 9;
constexpr int PointerHalfWidth = 5;

// Appended piece by piece: GCC 12 warns falsely about a literal + std::string.
std::string Signed(int value) {
    std::string text;
    if (value > 0) {
        text.push_back('+');
    }
    return text.append(std::to_string(value));
}

} // namespace

void PaintPredictionMarks(Canvas& canvas, const ShadowScene& scene, const Prediction& prediction,
                          const std::optional<PredictionResult>& result) {
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const std::optional<int> column = prediction.Mark(mark);
        if (!column) {
            continue;
        }
        const int x = *column;
        const int base = BaseY(x);
        const TColor color = mark == prediction.Selected() ? SelectedMarkColor : MarkColor;
        canvas.Pen.Color = color;
        canvas.Brush.Color = color;
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.MoveTo(x, base - scene.ShadowHeight - MarkReach);
        canvas.LineTo(x, base + MarkReach);
        const std::array<Point, 3> pointer{Point{x, base + 2},
                                           Point{x - PointerHalfWidth, base + 2 + PointerHeight},
                                           Point{x + PointerHalfWidth, base + 2 + PointerHeight}};
        canvas.Polygon(pointer);

        std::string text = std::to_string(mark + 1);
        if (result) {
            text.append(": ").append(Signed(result->Offsets[static_cast<std::size_t>(mark)]));
        }
        canvas.Font.Color = color;
        canvas.TextOut(x - Canvas::TextWidth(text) / 2, base + 4 + PointerHeight, text);
    }
}

void PaintPredictionPicture(Canvas& canvas, const SceneInputs& inputs, const Prediction& prediction,
                            bool checked) {
    checked = checked && prediction.Complete();
    PaintShadowDiagram(canvas, inputs, checked ? ShadowShown::Shown : ShadowShown::Hidden);
    const ShadowScene scene = ComputeShadowScene(canvas.Width(), inputs);
    std::optional<PredictionResult> result;
    if (checked) {
        result = CheckPrediction(prediction, TargetsOf(scene));
    }
    PaintPredictionMarks(canvas, scene, prediction, result);
}

} // namespace dimmerlin
