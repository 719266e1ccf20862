#include "PredictionMarks.h"

#include "DrawShadowDiagram.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
    struct MarkLabel {
        int Mark;
        int X;
        std::string Text;
        int Left = 0, Right = 0; // the text's columns, Left..Right-1
        int Line = 0;            // under the pointer, in lines of text
    };
    std::vector<MarkLabel> labels;
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        if (const std::optional<int> position = prediction.Mark(mark)) {
            std::string text = std::to_string(mark + 1);
            if (result) {
                text.append(": ").append(Signed(result->Offsets[static_cast<std::size_t>(mark)]));
            }
            const int column = ColumnOfPosition(scene, *position);
            const int left = column - Canvas::TextWidth(text) / 2;
            labels.push_back({mark, column, text, left, left + Canvas::TextWidth(text)});
        }
    }
    // Marks close together would write their numbers over each other: from left to right, each
    // takes the first line under the pointers where it keeps a gap to the texts already there.
    std::vector<MarkLabel*> fromLeft;
    for (MarkLabel& label : labels) {
        fromLeft.push_back(&label);
    }
    std::stable_sort(fromLeft.begin(), fromLeft.end(),
                     [](const MarkLabel* a, const MarkLabel* b) { return a->X < b->X; });
    constexpr int Gap = 4;
    std::vector<int> lineEnds; // the right end of the last text on each line
    for (MarkLabel* label : fromLeft) {
        std::size_t line = 0;
        while (line < lineEnds.size() && lineEnds[line] + Gap > label->Left) {
            ++line;
        }
        if (line == lineEnds.size()) {
            lineEnds.push_back(label->Right);
        } else {
            lineEnds[line] = label->Right;
        }
        label->Line = static_cast<int>(line);
    }

    for (const MarkLabel& label : labels) {
        const int x = label.X;
        const int base = BaseY(x);
        const TColor color = label.Mark == prediction.Selected() ? SelectedMarkColor : MarkColor;
        canvas.Pen.Color = color;
        canvas.Brush.Color = color;
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.MoveTo(x, base - scene.ShadowHeight - MarkReach);
        canvas.LineTo(x, base + MarkReach);
        const std::array<Point, 3> pointer{Point{x, base + 2},
                                           Point{x - PointerHalfWidth, base + 2 + PointerHeight},
                                           Point{x + PointerHalfWidth, base + 2 + PointerHeight}};
        canvas.Polygon(pointer);
        canvas.Font.Color = color;
        canvas.TextOut(label.Left, base + 4 + PointerHeight + label.Line * Canvas::TextHeight(),
                       label.Text);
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
