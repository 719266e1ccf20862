#include "ProfileGraph.h"

#include "LampFigures.h"
#include "LightSeen.h"
#include "ScaleRuler.h"
#include "SceneLight.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

// The strip: a line of words, 100 rows of curve (one per percent), and room for the 0 % mark
// under the lowest grid line, with a row to spare above and below each line of words.
constexpr int CurveHeight = 100;
constexpr int Margin = 4;

int WordsHeight() {
    return Canvas::TextHeight() + 4;
}

int BelowCurve() {
    return Canvas::TextHeight() + 2;
}

int StripHeight() {
    return WordsHeight() + CurveHeight + BelowCurve();
}

constexpr TColor FrameColor = 0xA0A0A0;
constexpr TColor GridColor = 0xE0E0E0;
constexpr TColor GridTextColor = 0x808080;
constexpr int DashLength = 3;

// The columns that a line of text covers.
struct TextBox {
    int Left;
    int Right;
};

bool Overlaps(const TextBox& a, const TextBox& b) {
    return a.Left < b.Right + Margin && b.Left < a.Right + Margin;
}

void DashedColumn(Canvas& canvas, int column, int from, int to) {
    for (int y = from; y < to; y += 2 * DashLength) {
        canvas.MoveTo(column, y);
        canvas.LineTo(column, std::min(y + DashLength, to));
    }
}

// A stretch of the shadow between two of its edges, with its name and drawn width.
struct Region {
    int From;
    int To;
    const std::string* Name;
    int Width;
};

// The regions that have a width: the two penumbras, and the umbra or the overlap between them.
std::vector<Region> RegionsOf(const ShadowScene& scene, const ProfileGraphTexts& texts) {
    const ShadowMeasures measures = MeasureShadow(scene);
    std::vector<Region> regions;
    if (measures.UmbraWidth > 0) {
        regions.push_back({scene.UmbraLeftX, scene.UmbraRightX, &texts.Umbra, measures.UmbraWidth});
    }
    if (measures.OverlapWidth > 0) {
        regions.push_back(
            {scene.UmbraRightX, scene.UmbraLeftX, &texts.Overlap, measures.OverlapWidth});
    }
    if (measures.PenumbraWidth > 0) {
        regions.push_back(
            {scene.OuterLeftX, scene.UmbraLeftX, &texts.Penumbra, measures.PenumbraWidth});
        regions.push_back(
            {scene.UmbraRightX, scene.OuterRightX, &texts.Penumbra, measures.PenumbraWidth});
    }
    return regions;
}

// The curve through every column of `rowAt(column)`. LineTo leaves out its end pixel, so the
// last column is drawn by a step to one past it, outside the picture.
template <typename RowAt> void PaintCurve(Canvas& canvas, TColor colour, RowAt rowAt) {
    canvas.Pen.Color = colour;
    int row = 0;
    for (int column = 0; column < canvas.Width(); ++column) {
        row = rowAt(column);
        if (column == 0) {
            canvas.MoveTo(column, row);
        } else {
            canvas.LineTo(column, row);
        }
    }
    canvas.LineTo(canvas.Width(), row);
}

// The part of the light seen at every column: of the straight lamp's length, of the point lamps
// (in steps), of the round lamp's area (an S-curve), or for the red, green and blue lamps one
// curve in each lamp's colour, the red one two rows above and the blue one two below the exact
// row, so that where they coincide all three still show.
void PaintCurves(Canvas& canvas, const ProfileGraphLayout& layout, const ShadowScene& scene) {
    const SceneInputs& inputs = scene.Inputs;
    const auto offsetOf = [&](int column) {
        return ScreenOffset{std::int64_t{column} - scene.AxisX, 1};
    };
    switch (inputs.Lamp().Shape()) {
    case LampShape::Strip:
        PaintCurve(canvas, ProfileCurveColor, [&](int column) {
            return ProfileGraphRow(layout, LookBackAtLamp(column, scene).Seen);
        });
        return;
    case LampShape::Disc: {
        const double span = layout.NoneRow - layout.FullRow;
        PaintCurve(canvas, ProfileCurveColor, [&](int column) {
            const DiscSight sight = DiscSeen(offsetOf(column), inputs);
            return layout.NoneRow - static_cast<int>(std::lround(span * sight.Part));
        });
        return;
    }
    case LampShape::Points: {
        const SceneLight light = LightOf(inputs.Lamp(), inputs.W2l());
        PaintCurve(canvas, ProfileCurveColor, [&](int column) {
            int seen = 0;
            for (int k = 0; k < light.Count; ++k) {
                seen += PointLampSeen(light.Lamps[static_cast<std::size_t>(k)], offsetOf(column),
                                      inputs)
                            ? 1
                            : 0;
            }
            return ProfileGraphRow(layout, {seen, light.Count});
        });
        return;
    }
    case LampShape::Rgb: {
        const SceneLight light = LightOf(inputs.Lamp(), inputs.W2l());
        const int shift[] = {-2, 0, 2};
        for (int k = 0; k < light.Count; ++k) {
            const LampSource& lamp = light.Lamps[static_cast<std::size_t>(k)];
            PaintCurve(canvas, LampRayColour(lamp.Light), [&](int column) {
                const bool seen = PointLampSeen(lamp, offsetOf(column), inputs);
                return ProfileGraphRow(layout, {seen ? 1 : 0, 1}) + shift[k];
            });
        }
        return;
    }
    }
}

} // namespace

ProfileGraphLayout LayoutProfileGraph(int Height) {
    // Half the picture at most, so that a low picture keeps room for the band above.
    const int strip = std::max(std::min(StripHeight(), Height / 2), std::min(Height, 8));
    const int top = Height - strip;
    const bool words = strip == StripHeight();
    // Without words, a thin rim above and below the curve, as far as the strip allows.
    const int rim = std::min(2, strip / 4);
    const int fullRow = top + (words ? WordsHeight() : rim);
    const int noneRow = std::max(Height - (words ? BelowCurve() : 1 + rim), fullRow);
    const int halfRow = (fullRow + noneRow + 1) / 2;
    return {top,
            fullRow,
            noneRow,
            words,
            top + (WordsHeight() - Canvas::TextHeight()) / 2,
            {fullRow + 1, halfRow + 1, noneRow + 1}};
}

int ProfileGraphRow(const ProfileGraphLayout& layout, const Fraction& seen) {
    const std::int64_t span = layout.NoneRow - layout.FullRow;
    return layout.NoneRow - static_cast<int>((2 * span * seen.Numerator + seen.Denominator) /
                                             (2 * seen.Denominator));
}

void PaintProfileGraph(Canvas& canvas, const SceneInputs& inputs, const ProfileGraphTexts& texts,
                       const PlateScale& units) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    if (width <= 0 || height <= 0) {
        return;
    }
    const ShadowScene scene = ComputeShadowScene(width, inputs);
    const ProfileGraphLayout layout = LayoutProfileGraph(height);

    canvas.Pen.Color = FrameColor;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(-1, layout.Top, width + 1, height + 1);

    const int halfRow = (layout.FullRow + layout.NoneRow + 1) / 2;
    canvas.Pen.Color = GridColor;
    for (const int row : {layout.FullRow, halfRow, layout.NoneRow}) {
        canvas.MoveTo(0, row);
        canvas.LineTo(width, row);
    }
    if (layout.Words) {
        // The scale's marks, at the left end of their grid lines.
        canvas.Font.Color = GridTextColor;
        canvas.TextOut(Margin, layout.MarkRows[0], "100 %");
        canvas.TextOut(Margin, layout.MarkRows[1], "50 %");
        canvas.TextOut(Margin, layout.MarkRows[2], "0 %");
    }

    // The shadow's edges, where the band changes its kind of grey.
    canvas.Pen.Color = clRed;
    for (const int edge :
         {scene.OuterLeftX, scene.UmbraLeftX, scene.UmbraRightX, scene.OuterRightX}) {
        if (edge >= 0 && edge < width) {
            DashedColumn(canvas, edge, layout.FullRow - 2, layout.NoneRow + 3);
        }
    }

    PaintCurves(canvas, layout, scene);

    if (!layout.Words) {
        return;
    }
    canvas.Font.Color = clBlack;
    const int textTop = layout.WordsRow;
    const std::string& title = units.InCentimetres() ? texts.TitleInCentimetres : texts.Title;
    std::vector<TextBox> taken{{Margin, Margin + Canvas::TextWidth(title)}};
    canvas.TextOut(Margin, textTop, title);

    // Each region's name and width over the middle of its visible part; only the width where
    // the name does not fit, nothing where neither does. The middle region goes first, so that
    // a narrow umbra keeps its width beside two wide penumbras.
    for (const Region& region : RegionsOf(scene, texts)) {
        const int from = std::max(region.From, 0);
        const int to = std::min(region.To, width);
        const std::string number =
            units.InCentimetres()
                ? RulerNumber(units.Hundredths(region.Width), 1, {"cm", texts.DecimalSign})
                : std::to_string(region.Width);
        for (const std::string& text : {*region.Name + " " + number, number}) {
            const int textWidth = Canvas::TextWidth(text);
            const TextBox box{(from + to - textWidth) / 2, (from + to + textWidth) / 2};
            const bool fits =
                textWidth <= to - from + 2 * Margin && box.Left >= 0 && box.Right <= width &&
                std::none_of(taken.begin(), taken.end(),
                             [&](const TextBox& other) { return Overlaps(box, other); });
            if (fits) {
                canvas.TextOut(box.Left, textTop, text);
                taken.push_back(box);
                break;
            }
        }
    }
}

} // namespace dimmerlin
