#include "SvgCanvas.h"
#include "CanvasTestSupport.h"
#include "OutputTestSupport.h"
#include "RasterisedSvg.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

std::string Drawn(int width, int height, const std::function<void(Canvas&)>& paint) {
    SvgCanvas canvas(width, height);
    paint(canvas);
    return canvas.Finish();
}

// The elements between the opening <svg> line and </svg>.
std::string Body(const std::string& svg) {
    const std::size_t start = svg.find(">\n", svg.find("<svg ")) + 2;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

TEST(SvgCanvas, LinesJoinIntoAPolylineUntilAMoveOrAColourChange) {
    const std::string body = Body(Drawn(20, 20, [](Canvas& canvas) {
        canvas.MoveTo(1, 1);
        canvas.LineTo(5, 1);
        canvas.LineTo(5, 5);
        canvas.Pen.Color = clRed;
        canvas.LineTo(1, 5);
        // A move to the very point where the last line ended still starts a new element.
        canvas.MoveTo(1, 5);
        canvas.LineTo(-3, 5);
    }));
    EXPECT_EQ(body, "<polyline points=\"1.5,1.5 5.5,1.5 5.5,5.5\" fill=\"none\" "
                    "stroke=\"#000000\"/>\n"
                    "<line x1=\"5.5\" y1=\"5.5\" x2=\"1.5\" y2=\"5.5\" stroke=\"#ff0000\"/>\n"
                    "<line x1=\"1.5\" y1=\"5.5\" x2=\"-2.5\" y2=\"5.5\" stroke=\"#ff0000\"/>\n");
}

// Text sits where the raster canvas writes it: its line's top at y, so its baseline one ascent
// (12 pixels in the labels' font) lower; the characters XML gives a meaning are escaped.
TEST(SvgCanvas, TextIsEscapedAndSetOnItsBaseline) {
    const std::string body = Body(Drawn(40, 40, [](Canvas& canvas) {
        canvas.Font.Color = clBlue;
        canvas.TextOut(3, 4, "a<b & c>d");
    }));
    EXPECT_EQ(body, "<text x=\"3\" y=\"16\" font-family=\"DejaVu Sans\" font-size=\"12\" "
                    "fill=\"#0000ff\" xml:space=\"preserve\">a&lt;b &amp; c&gt;d</text>\n");
}

// On the last rows of the coordinates the baseline lies below the largest int, and is written
// there.
TEST(SvgCanvas, TextOnTheLastRowsKeepsItsBaseline) {
    const std::string body =
        Body(Drawn(40, 40, [](Canvas& canvas) { canvas.TextOut(INT_MAX, INT_MAX - 1, "a"); }));
    EXPECT_NE(body.find("<text x=\"2147483647\" y=\"2147483658\" "), std::string::npos) << body;
}

TEST(SvgCanvas, OutlinesRunThroughPixelCentres) {
    const std::string body = Body(Drawn(20, 20, [](Canvas& canvas) {
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(6, 8, 2, 3); // corners in any order
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Ellipse(0, 0, 9, 6);
        canvas.Pen.Color = clRed;
        canvas.Ellipse(-4, -4, 4, 4);
        canvas.Rectangle(1, 1, 1, 5); // empty: nothing
    }));
    EXPECT_EQ(
        body,
        "<rect x=\"2.5\" y=\"3.5\" width=\"3\" height=\"4\" fill=\"#0000ff\" "
        "stroke=\"#000000\"/>\n"
        "<ellipse cx=\"4.5\" cy=\"3\" rx=\"4\" ry=\"2.5\" fill=\"none\" stroke=\"#000000\"/>\n"
        "<circle cx=\"0\" cy=\"0\" r=\"3.5\" fill=\"none\" stroke=\"#ff0000\"/>\n");
}

// A figure written once over the canvas interface: rendered by librsvg at 1x, the SVG canvas's
// picture has our raster canvas's pixels, up to one pixel along outlines that are not straight.
TEST(SvgCanvas, RasterisedMatchesTheRasterCanvas) {
    constexpr int Width = 60, Height = 40;
    const auto paint = [](Canvas& canvas) {
        canvas.Pen.Color = clWhite;
        canvas.Rectangle(0, 0, Width, Height);
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(3, 4, 20, 15);
        canvas.Brush.Color = 0x30C040;
        canvas.Rectangle(25, 2, 58, 38);
        // A band of columns graded and stepped as the fit view's, running off the left edge, and
        // a one-row line of columns.
        const std::vector<TColor> shades{0x101010, 0x101010, 0x404040, 0x404040,
                                         0x808080, 0x808080, 0x808080, 0xC0C0C0};
        const std::vector<int> bottoms{30, 30, 31, 31, 31, 33, 34, 50};
        canvas.PaintColumns({-2, 6, shades, bottoms});
        const std::vector<TColor> black(40, clBlack);
        std::vector<int> rows(40);
        for (int column = 0; column < 40; ++column) {
            rows[static_cast<std::size_t>(column)] = 36 + column / 16;
        }
        canvas.PaintColumns({10, 0, black, rows});
        canvas.Pen.Color = clRed;
        canvas.MoveTo(0, 20);
        canvas.LineTo(59, 20);
        canvas.MoveTo(40, 0);
        canvas.LineTo(40, 40);
    };
    TBitmap ours(Width, Height);
    TCanvas raster(ours);
    paint(raster);

    // Rectangles and straight lines through pixel centres cover exactly our pixels.
    EXPECT_TRUE(RasterisedByLibrsvg(Drawn(Width, Height, paint)) == ours);
}

// A rectangle or an ellipse one pixel wide or high is all outline: the raster canvas draws it
// as a line in the pen, and so must the SVG canvas, whose stroked rect of no width, or ellipse
// of no radius, a renderer leaves out. A background painted so in a picture one pixel wide or
// high would be missing.
TEST(SvgCanvas, ShapesOnePixelWideOrHighAreDrawnInThePen) {
    enum class Shape { Rectangle, Ellipse };
    struct ShapeCase {
        const char* Name;
        Shape Kind;
        int X1, Y1, X2, Y2;
        TBrushStyle Brush;
    };
    const ShapeCase cases[] = {
        {"rectangle, one column", Shape::Rectangle, 3, 2, 4, 17, TBrushStyle::bsSolid},
        {"rectangle, one row", Shape::Rectangle, 1, 5, 11, 6, TBrushStyle::bsSolid},
        {"rectangle, one pixel", Shape::Rectangle, 8, 8, 9, 9, TBrushStyle::bsSolid},
        {"rectangle, one column, clear brush", Shape::Rectangle, 10, 1, 11, 9,
         TBrushStyle::bsClear},
        {"rectangle, one row across the picture, corners swapped", Shape::Rectangle, 12, 19, -1, 18,
         TBrushStyle::bsSolid},
        {"ellipse, one column", Shape::Ellipse, 3, 2, 4, 17, TBrushStyle::bsSolid},
        {"ellipse, one row, clear brush", Shape::Ellipse, 1, 5, 11, 6, TBrushStyle::bsClear},
        {"ellipse, one pixel", Shape::Ellipse, 8, 8, 9, 9, TBrushStyle::bsSolid},
    };
    constexpr int Width = 12, Height = 20;
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto paint = [&](Canvas& canvas) {
            canvas.Pen.Color = clWhite;
            canvas.Brush = {clWhite, TBrushStyle::bsSolid};
            canvas.Rectangle(0, 0, Width, Height);
            canvas.Pen.Color = clRed;
            canvas.Brush = {clBlue, c.Brush};
            if (c.Kind == Shape::Rectangle) {
                canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
            } else {
                canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
            }
        };
        TBitmap ours(Width, Height);
        TCanvas raster(ours);
        paint(raster);
        ASSERT_FALSE(PaintedPixels(ours).empty());
        EXPECT_TRUE(RasterisedByLibrsvg(Drawn(Width, Height, paint)) == ours);
    }
}

} // namespace
} // namespace dimmerlin
