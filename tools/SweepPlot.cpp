#include "SweepPlot.h"

#include "PlotAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {

namespace {

struct Series {
    std::string SweepPlotTexts::*Name;
    TColor Colour;
    int ShadowMeasures::*Field;
};

// Drawn in this order, so the umbra's line lies on top where the lines meet.
constexpr Series PlottedSeries[] = {
    {&SweepPlotTexts::Shadow, 0x1E1EC8, &ShadowMeasures::ShadowWidth},     // red
    {&SweepPlotTexts::Penumbra, 0xC85A28, &ShadowMeasures::PenumbraWidth}, // blue
    {&SweepPlotTexts::Umbra, clBlack, &ShadowMeasures::UmbraWidth},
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

// The first "%1" or "%2" of `text`, say, replaced by `value`.
std::string Replaced(std::string text, std::string_view marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

std::string Title(const MeasuredScene& first, SceneInput input, const SweepPlotTexts& texts) {
    std::string title = texts.Title;
    const char* marker = "%1";
    for (const SceneInputInfo& info : SceneInputTable) {
        if (info.Input != input) {
            const std::string fixed =
                Replaced(Replaced(texts.FixedInput, "%1",
                                  texts.InputNames[static_cast<std::size_t>(info.Input)]),
                         "%2", std::to_string(first.Scene[info.Input]));
            title = Replaced(title, marker, fixed);
            marker = "%2";
        }
    }
    return title;
}

// The text broken at its spaces into lines at most `width` pixels wide, where it can be; a number
// stays on the line of the word after it, its unit ("150 px"), and a word wider than the width
// stands alone on its line.
std::vector<std::string> Wrapped(const std::string& text, int width) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, space - start);
        const bool afterNumber = !words.empty() && !words.back().empty() &&
                                 std::all_of(words.back().begin(), words.back().end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
        if (afterNumber) {
            words.back() += " " + word;
        } else {
            words.push_back(word);
        }
        start = space + 1;
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Canvas::TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    lines.push_back(line);
    return lines;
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

void PaintSweepPlot(Canvas& canvas, const std::vector<MeasuredScene>& scenes, SceneInput input,
                    const SweepPlotTexts& texts) {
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

    // The title, in words, takes as many lines as the width needs, and the legend flows over as
    // many rows under it.
    const std::vector<std::string> titleLines =
        Wrapped(Title(scenes.front(), input, texts), width - 2 * Margin);
    const int titleRows = static_cast<int>(titleLines.size());
    std::vector<Point> legendPlaces;
    int legendX = Margin;
    int legendRows = 1;
    for (const Series& series : PlottedSeries) {
        const int itemWidth = LegendLine + LegendGap + Canvas::TextWidth(texts.*series.Name);
        if (legendX > Margin && legendX + itemWidth > width - Margin) {
            legendX = Margin;
            ++legendRows;
        }
        legendPlaces.push_back({legendX, Margin + line * (titleRows - 1 + legendRows) + line / 2});
        legendX += itemWidth + LegendSpacing;
    }

    // The widest of the y axis's numbers is its highest; the title above says they are pixels.
    const PlotArea plot{Canvas::TextWidth(Number(yHigh)) + 2 * Margin,
                        (titleRows + legendRows) * line + 2 * Margin, width - 3 * Margin,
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
    const std::string& xTitle = texts.AxisTitles[static_cast<std::size_t>(input)];
    const int xTitleWidth = Canvas::TextWidth(xTitle);
    const bool fitsUnderPlot = xTitleWidth <= plot.Right - plot.Left;
    const int xTitleLeft =
        fitsUnderPlot ? (plot.Left + plot.Right - xTitleWidth) / 2 : (width - xTitleWidth) / 2;
    canvas.TextOut(xTitleLeft, height - line - Margin, xTitle);
    for (int row = 0; row < titleRows; ++row) {
        canvas.TextOut(Margin, Margin - 2 + row * line, titleLines[static_cast<std::size_t>(row)]);
    }

    for (std::size_t index = 0; index < std::size(PlottedSeries); ++index) {
        const Series& series = PlottedSeries[index];
        const Point place = legendPlaces[index];
        canvas.Pen.Color = series.Colour;
        ThickLine(canvas, {place.X, place.Y - 1}, {place.X + LegendLine - 1, place.Y - 1});
        canvas.TextOut(place.X + LegendLine + LegendGap, place.Y - line / 2, texts.*series.Name);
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
