/*
 * Draws predict mode's marks. Each mark placed by the student becomes a vertical line through the
 * shadow band with a triangular pointer below the base, plus a numbered box beneath them.
 * PlaceMarkLabels builds each box's text, adding the offset once the prediction is checked. It
 * then places the boxes from left to right, line by line, so that none overlaps another box or
 * another mark's pointer. PaintPredictionMarks draws every line and pointer before any box.
 * PaintPredictionPicture draws the diagram under the marks and, when checked, works out the
 * offsets.
 */
#include "PredictionMarks.h"

#include "DrawShadowDiagram.h"
#include "ScaleRuler.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

// The pointer runs from base + 2 down to base + 2 + 9 and is 2 × 5 + 1 pixels wide at its foot.
constexpr int PointerHeight = 9;
constexpr int PointerHalfWidth = 5;
// A number's room inside its box (the rim and a white row and column), and between two boxes.
constexpr int LabelPadding = 2;
constexpr int LabelGap = 2;

// Appended piece by piece: GCC 12 warns falsely about a literal + std::string.
std::string Signed(int value) {
    // A plus sign only for positive values: 5 gives "+5", -3 gives "-3" (the minus comes from
    // to_string) and 0 gives "0".
    std::string text;
    if (value > 0) {
        text.push_back('+');
    }
    return text.append(std::to_string(value));
}

// An offset at a plate's scale, in centimetres with two decimals: "+0.30", "-8.00", "0.00".
std::string SignedCentimetres(int pixels, const PlateScale& units, const std::string& decimalSign) {
    // The magnitude is converted and the sign added separately, so zero gets no sign and both
    // signs format their digits alike.
    const std::int64_t hundredths = units.Hundredths(pixels < 0 ? -pixels : pixels);
    std::string text = pixels > 0 ? "+" : pixels < 0 ? "-" : "";
    return text.append(RulerNumber(hundredths, 1, {"cm", decimalSign}));
}

} // namespace

std::vector<MarkLabelBox> PlaceMarkLabels(int Width, const ShadowScene& scene,
                                          const Prediction& prediction,
                                          const std::optional<PredictionResult>& result,
                                          const PlateScale& units, const std::string& decimalSign) {
    std::vector<MarkLabelBox> boxes;
    std::vector<int> columns;
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        // Marks that are not yet placed get no box. The boxes and columns vectors stay parallel,
        // index for index.
        if (const std::optional<int> position = prediction.Mark(mark)) {
            std::string text = std::to_string(mark + 1);
            if (result) {
                // Offsets are indexed by mark number, not by box.
                const int offset = result->Offsets[static_cast<std::size_t>(mark)];
                text.append(": ").append(units.InCentimetres()
                                             ? SignedCentimetres(offset, units, decimalSign)
                                             : Signed(offset));
            }
            const int column = ColumnOfPosition(scene, *position);
            const int width = Canvas::TextWidth(text) + 2 * LabelPadding;
            // Centred under the mark, and kept inside the picture.
            const int left = std::max(0, std::min(column - width / 2, Width - width));
            boxes.push_back({mark, std::move(text), left, 0, left + width, 0});
            columns.push_back(column);
        }
    }
    // Indices are sorted by column. The sort is stable, so marks in the same column keep their
    // mark order. Because boxes are placed left to right, each box only has to avoid those already
    // fixed.
    std::vector<std::size_t> fromLeft(boxes.size());
    for (std::size_t k = 0; k < fromLeft.size(); ++k) {
        fromLeft[k] = k;
    }
    std::stable_sort(fromLeft.begin(), fromLeft.end(),
                     [&](std::size_t a, std::size_t b) { return columns[a] < columns[b]; });
    const int height = Canvas::TextHeight() + 2 * LabelPadding;
    // What a box keeps clear of: the boxes placed before it, and the other marks' pointers.
    struct Taken {
        std::size_t Owner;
        int Left, Top, Right, Bottom;
    };
    std::vector<Taken> taken;
    // Every mark's pointer is reserved before any box is placed, tagged with its mark's index. A
    // box may therefore touch its own pointer but not another mark's. The reserved area reaches
    // one row below the triangle.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int base = BaseY(columns[k]);
        taken.push_back({k, columns[k] - PointerHalfWidth, base + 2,
                         columns[k] + PointerHalfWidth + 1, base + 3 + PointerHeight});
    }
    for (const std::size_t k : fromLeft) {
        MarkLabelBox& box = boxes[k];
        // The first line starts just below the mark's own reserved pointer area.
        const int first = BaseY(columns[k]) + 3 + PointerHeight;
        const auto clear = [&](const Taken& other) {
            // Two rectangles are clear when they are at least LabelGap apart on some side. A
            // placed box's Owner is boxes.size(), which no index equals, so placed boxes are never
            // skipped.
            return other.Owner == k || box.Right + LabelGap <= other.Left ||
                   other.Right + LabelGap <= box.Left || box.Bottom + LabelGap <= other.Top ||
                   other.Bottom + LabelGap <= box.Top;
        };
        // On each line, from the middle under the mark outwards, as long as the box stays under
        // its mark.
        const int width = box.Right - box.Left;
        const int centred = box.Left;
        const auto place = [&](int line) {
            box.Top = first + line * (height + LabelGap);
            box.Bottom = box.Top + height;
            // At each shift the box tries left, then right. Example: a box width of 30 allows
            // shifts 0 to 13. A shift of 0 is accepted even when clamping has pushed the box off
            // its column, so boxes at the picture's edges can still be placed.
            for (int shift = 0; shift <= width / 2 - LabelPadding; ++shift) {
                for (const int left : {centred - shift, centred + shift}) {
                    box.Left = std::max(0, std::min(left, Width - width));
                    box.Right = box.Left + width;
                    const bool under = box.Left + LabelPadding <= columns[k] &&
                                       columns[k] < box.Right - LabelPadding;
                    if ((under || shift == 0) && std::all_of(taken.begin(), taken.end(), clear)) {
                        return true;
                    }
                }
            }
            // Restores the centred position, so the next line starts from the same place.
            box.Left = centred;
            box.Right = centred + width;
            return false;
        };
        // Goes down one line at a time. This ends at the latest once a line lies below every taken
        // rectangle, where shift 0 is clear.
        for (int line = 0; !place(line); ++line) {
        }
        // The placed box becomes an obstacle for the boxes to its right.
        taken.push_back({boxes.size(), box.Left, box.Top, box.Right, box.Bottom});
    }
    return boxes;
}

void PaintPredictionMarks(Canvas& canvas, const ShadowScene& scene, const Prediction& prediction,
                          const std::optional<PredictionResult>& result, const PlateScale& units,
                          const std::string& decimalSign) {
    for (int mark = 0; mark < PredictedEdgeCount; ++mark) {
        const std::optional<int> position = prediction.Mark(mark);
        if (!position) {
            continue;
        }
        const int x = ColumnOfPosition(scene, *position);
        const int base = BaseY(x);
        const TColor color = mark == prediction.Selected() ? SelectedMarkColor : MarkColor;
        canvas.Pen.Color = color;
        canvas.Brush.Color = color;
        canvas.Brush.Style = TBrushStyle::bsSolid;
        // The line runs from MarkReach above the shadow's top edge (base - ShadowHeight) to
        // MarkReach below the base.
        canvas.MoveTo(x, base - scene.ShadowHeight - MarkReach);
        canvas.LineTo(x, base + MarkReach);
        const std::array<Point, 3> pointer{Point{x, base + 2},
                                           Point{x - PointerHalfWidth, base + 2 + PointerHeight},
                                           Point{x + PointerHalfWidth, base + 2 + PointerHeight}};
        canvas.Polygon(pointer);
    }
    // The boxes after every line and pointer, so that no mark's line runs through another's
    // number.
    for (const MarkLabelBox& box :
         PlaceMarkLabels(canvas.Width(), scene, prediction, result, units, decimalSign)) {
        const bool selected = box.Mark == prediction.Selected();
        canvas.Pen.Color = selected ? SelectedMarkColor : MarkColor;
        canvas.Brush = {clWhite, TBrushStyle::bsSolid};
        canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
        canvas.Font.Color = selected ? SelectedMarkTextColor : MarkTextColor;
        canvas.TextOut(box.Left + LabelPadding, box.Top + LabelPadding, box.Text);
    }
}

void PaintPredictionPicture(Canvas& canvas, const SceneInputs& inputs, const Prediction& prediction,
                            bool checked, const PlateScale& units, const std::string& decimalSign) {
    // A check of an incomplete prediction shows neither the shadow nor any offsets.
    checked = checked && prediction.Complete();
    PaintShadowDiagram(canvas, inputs, checked ? ShadowShown::Shown : ShadowShown::Hidden);
    // The scene at the canvas's width gives the columns the marks stand at.
    const ShadowScene scene = ComputeShadowScene(canvas.Width(), inputs);
    std::optional<PredictionResult> result;
    if (checked) {
        // Only a checked, complete prediction gets offsets, which PlaceMarkLabels then appends to
        // each number.
        result = CheckPrediction(prediction, TargetsOf(scene));
    }
    PaintPredictionMarks(canvas, scene, prediction, result, units, decimalSign);
}

} // namespace dimmerlin
