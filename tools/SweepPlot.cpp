#include "SweepPlot.h"

#include "PlotAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

struct Series {
    const char* Name;
    TColor Colour;
    int ShadowMeasures::*Field;
};

// Drawn in this order, so the umbra's line lies on top where the lines meet.
constexpr Series PlottedSeries[] = {
    {"shadow", 0x1E1EC8, &ShadowMeasures::ShadowWidth},            // red
    {"penumbra (each)", 0xC85A28, &ShadowMeasures::PenumbraWidth}, // blue
    {"umbra", clBlack, &ShadowMeasures::UmbraWidth},
};

constexpr TColor GridColour = GreyLevel(225);

// Around the picture's edges and between its parts, in pixels.
constexpr int Margin = 8;
constexpr int TickLength = 5;
constexpr int LegendLine = 24, LegendGap = 6, LegendSpacing = 18;
// A dot 7 pixels across, which stands out on a line 2 pixels wide.
constexpr int DotRadius = 3;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

int InputOf(const MeasuredScene& scene, SceneInput input) {
    return scene.Scene[input];
}

std::string AxisTitle(SceneInput input) {
    switch (input) {
    case SceneInput::Ds:
        return "ds: distance from the plate to the screen";
    case SceneInput::Dl:
        return "dl: distance from the lamp to the plate";
    case SceneInput::W2l:
        return "w2l: half-width of the lamp";
    }
    return {};
}

std::string Title(const MeasuredScene& first, SceneInput input) {
    std::string fixed;
    for (const SceneInputInfo& info : SceneInputTable) {
        if (info.Input != input) {
            fixed += (fixed.empty() ? "" : ", ") + std::string(info.Name) + " " +
                     std::to_string(first.Scene[info.Input]);
        }
    }
    return "Shadow widths in pixels (" + fixed + ")";
}

// A line two pixels wide: the one-pixel line and its neighbour across it, below a line that is
// more level than steep and to the right of a steeper one, with both ends drawn.
void ThickLine(Canvas& canvas, Point from, Point to) {
    const bool level = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
    for (const int shift : {0, 1}) {
        const int dx = level ? 0 : shift, dy = level ? shift : 0;
        canvas.MoveTo(from.X + dx, from.Y + dy);
        canvas.LineTo(to.X + dx, to.Y + dy);
        canvas.LineTo(to.X + dx + 1, to.Y + dy);
    }
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The plot's frame, in pixels: the rectangle from Left to Right and Top to Bottom, both ends
// inside it.
struct PlotArea {
    int Left, Top, Right, Bottom;
};

} // namespace

void PaintSweepPlot(Canvas& canvas, const std::vector<MeasuredScene>& scenes, SceneInput input) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    const int line = Canvas::TextHeight();
    canvas.Pen.Color = clWhite;
    canvas.Brush = {clWhite, TBrushStyle::bsSolid};
    canvas.Rectangle(0, 0, width, height);
    if (scenes.empty()) {
        return;
    }

    // The inputs run left to right from the smallest value, whichever way the sweep stepped.
    const auto [lowest, highest] =
        std::minmax_element(scenes.begin(), scenes.end(), [&](const auto& a, const auto& b) {
            return InputOf(a, input) < InputOf(b, input);
        });
    const PlotAxis xAxis =
        SweepAxis(InputOf(*lowest, input), InputOf(*highest, input), std::max(2, width / 100));
    int largest = 1;
    for (const MeasuredScene& scene : scenes) {
        largest = std::max(largest, scene.Measures.ShadowWidth);
    }
    const double yStep = TickStep(largest, 5);
    const double yHigh = std::ceil(largest / yStep) * yStep;

    // The legend flows over as many rows under the title as the width needs.
    std::vector<Point> legendPlaces;
    int legendX = Margin;
    int legendRows = 1;
    for (const Series& series : PlottedSeries) {
        const int itemWidth = LegendLine + LegendGap + Canvas::TextWidth(series.Name);
        if (legendX > Margin && legendX + itemWidth > width - Margin) {
            legendX = Margin;
            ++legendRows;
        }
        legendPlaces.push_back({legendX, Margin + line * legendRows + line / 2});
        legendX += itemWidth + LegendSpacing;
    }

    // The widest of the y axis's numbers is its highest; the title above says they are pixels.
    const PlotArea plot{Canvas::TextWidth(Number(yHigh)) + 2 * Margin,
                        (1 + legendRows) * line + 2 * Margin, width - 3 * Margin,
                        height - 2 * line - 20};
    const auto toX = [&](double value) {
        return plot.Left +
               static_cast<int>(std::lround((value - xAxis.Low) / (xAxis.High - xAxis.Low) *
                                            (plot.Right - plot.Left)));
    };
    const auto toY = [&](double value) {
        return plot.Bottom -
               static_cast<int>(std::lround(value / yHigh * (plot.Bottom - plot.Top)));
    };

    // Grid, ticks and their numbers.
    canvas.Pen.Color = GridColour;
    for (double y = 0; y <= yHigh + yStep / 2; y += yStep) {
        Line(canvas, plot.Left, toY(y), plot.Right, toY(y));
    }
    for (const int x : xAxis.Ticks) {
        Line(canvas, toX(x), plot.Top, toX(x), plot.Bottom);
    }
    canvas.Pen.Color = clBlack;
    canvas.Font.Color = clBlack;
    for (double y = 0; y <= yHigh + yStep / 2; y += yStep) {
        Line(canvas, plot.Left - TickLength, toY(y), plot.Left, toY(y));
        const std::string number = Number(y);
        canvas.TextOut(plot.Left - Margin - Canvas::TextWidth(number), toY(y) - line / 2, number);
    }
    for (const int x : xAxis.Ticks) {
        Line(canvas, toX(x), plot.Bottom + 1, toX(x), plot.Bottom + 1 + TickLength);
        const std::string number = Number(x);
        canvas.TextOut(toX(x) - Canvas::TextWidth(number) / 2, plot.Bottom + 6, number);
    }
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1);

    // The x axis's title stands under the plot where it fits, and under the whole picture where
    // the plot is too narrow for it (at 320x200 it was cut off at both ends).
    const std::string xTitle = AxisTitle(input);
    const int xTitleWidth = Canvas::TextWidth(xTitle);
    const bool fitsUnderPlot = xTitleWidth <= plot.Right - plot.Left;
    const int xTitleLeft =
        fitsUnderPlot ? (plot.Left + plot.Right - xTitleWidth) / 2 : (width - xTitleWidth) / 2;
    canvas.TextOut(xTitleLeft, height - line - Margin, xTitle);
    canvas.TextOut(Margin, Margin - 2, Title(scenes.front(), input));

    for (std::size_t index = 0; index < std::size(PlottedSeries); ++index) {
        const Series& series = PlottedSeries[index];
        const Point place = legendPlaces[index];
        canvas.Pen.Color = series.Colour;
        ThickLine(canvas, {place.X, place.Y - 1}, {place.X + LegendLine - 1, place.Y - 1});
        canvas.TextOut(place.X + LegendLine + LegendGap, place.Y - line / 2, series.Name);
    }

    // The lines, with a dot on each value when there are few enough to tell apart.
    const bool dots =
        scenes.size() == 1 || (plot.Right - plot.Left) / static_cast<int>(scenes.size()) >= 8;
    for (const Series& series : PlottedSeries) {
        canvas.Pen.Color = series.Colour;
        canvas.Brush = {series.Colour, TBrushStyle::bsSolid};
        std::vector<Point> points;
        for (const MeasuredScene& scene : scenes) {
            points.push_back({toX(InputOf(scene, input)), toY(scene.Measures.*series.Field)});
        }
        for (std::size_t index = 1; index < points.size(); ++index) {
            ThickLine(canvas, points[index - 1], points[index]);
        }
        if (dots) {
            for (const Point& point : points) {
                canvas.Ellipse(point.X - DotRadius, point.Y - DotRadius, point.X + DotRadius + 1,
                               point.Y + DotRadius + 1);
            }
        }
    }
}

} // namespace dimmerlin
