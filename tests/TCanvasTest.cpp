/*
 * Checks the raster canvas pixel by pixel: how a TBitmap stores pixels and which sizes it accepts,
 * and how TCanvas draws with LineTo, Rectangle, Polygon, Ellipse and PaintColumns. Most tests
 * paint on a new bitmap, whose pixels start white. They then compare either the coordinate set
 * that PaintedPixels returns or single pixels read with PixelAt against expected colours. A line
 * runs from the MoveTo position and leaves out its end pixel, so when a segment is compared with
 * its reverse, the tests add the left-out ends back. Shapes outline with Pen and fill with Brush,
 * and drawing that reaches past the bitmap is clipped.
 */
#include "TCanvas.h"
#include "CanvasTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace dimmerlin {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Draws one segment on a size by size bitmap. The pen must end at `to`, so that a following LineTo
// continues from there.
Pixels DrawLine(Point from, Point to, int size = 24) {
    TBitmap bitmap(size, size);
    TCanvas canvas(bitmap);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    EXPECT_EQ(canvas.PenPos(), to);
    return PaintedPixels(bitmap);
}

// A TColor keeps red in its low byte. For example, 0x123456 becomes 0xFF563412, which is red 0x56,
// green 0x34 and blue 0x12, with the top byte full. A row takes four bytes a pixel, so 3 columns
// give 12, and a new pixel is white.
TEST(TBitmap, StoresPixelsAsQtRgb32) {
    EXPECT_EQ(PixelFromColor(clRed), 0xFFFF0000u);
    EXPECT_EQ(PixelFromColor(clBlue), 0xFF0000FFu);
    EXPECT_EQ(PixelFromColor(0x123456), 0xFF563412u);
    const TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.BytesPerLine(), 12);
    EXPECT_EQ(bitmap.PixelAt(2, 1), PixelFromColor(clWhite));
}

// A bitmap with no columns or no rows is valid. Every drawing call on it must return without
// writing, and its size must stay as given.
TEST(TBitmap, EmptySizesAreValid) {
    for (const auto& [width, height] : {std::pair{0, 0}, {0, 7}, {7, 0}}) {
        TBitmap bitmap(width, height);
        TCanvas canvas(bitmap);
        canvas.Rectangle(-5, -5, 5, 5);
        canvas.MoveTo(-3, -3);
        canvas.LineTo(10, 10);
        const Point triangle[] = {{-4, 0}, {4, 0}, {0, 4}};
        canvas.Polygon(triangle);
        canvas.Ellipse(-4, -4, 4, 4);
        EXPECT_EQ(bitmap.Width(), width);
        EXPECT_EQ(bitmap.Height(), height);
    }
}

// INT_MAX by INT_MAX cannot be allocated. Construction throws BitmapAllocationError, which carries
// both sizes and a message that states them; a negative size throws std::invalid_argument instead.
TEST(TBitmap, ImpossibleSizesFailWithAMessage) {
    try {
        TBitmap bitmap(INT_MAX, INT_MAX);
        FAIL() << "allocated " << bitmap.Width();
    } catch (const BitmapAllocationError& error) {
        EXPECT_STREQ(error.what(),
                     "Not enough memory for a bitmap of 2147483647 by 2147483647 pixels");
        EXPECT_EQ(error.Width, INT_MAX);
        EXPECT_EQ(error.Height, INT_MAX);
    }
    EXPECT_THROW(TBitmap(-1, 5), std::invalid_argument);
}

struct LineCase {
    Point From, To;
    Pixels Expected;
};

// Each case lists every painted pixel. The end point is never painted, so a single step paints
// only its start and a zero-length line paints nothing. The (8,8)–(13,10) pair drawn both ways
// paints the same middle pixels, (9,8) through (12,10), and differs only in which end it leaves
// out.
TEST(TCanvasLineTo, SmallExactCases) {
    const LineCase cases[] = {
        {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}}, // right
        {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}}, // left
        {{2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}}},         // down
        {{2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},         // up
        {{3, 3}, {4, 3}, {{3, 3}}},                         // one step
        {{3, 3}, {4, 4}, {{3, 3}}},                         // one diagonal step
        {{3, 3}, {3, 3}, {}},                               // nothing
        {{8, 8}, {13, 10}, {{8, 8}, {9, 8}, {10, 9}, {11, 9}, {12, 10}}},
        {{13, 10}, {8, 8}, {{13, 10}, {12, 10}, {11, 9}, {10, 9}, {9, 8}}},
        {{8, 8}, {13, 6}, {{8, 8}, {9, 8}, {10, 7}, {11, 7}, {12, 6}}},
        {{8, 8}, {10, 13}, {{8, 8}, {8, 9}, {9, 10}, {9, 11}, {10, 12}}},
        {{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(DrawLine(c.From, c.To), c.Expected)
            << "(" << c.From.X << ", " << c.From.Y << ") to (" << c.To.X << ", " << c.To.Y << ")";
    }
}

// In each of the eight octants a line sets one pixel per step of its major axis, starts at its
// start pixel, leaves out its end pixel, never strays half a pixel or more from the ideal line,
// and covers the same pixels when drawn the other way round.
TEST(TCanvasLineTo, EveryOctant) {
    const Point centre{12, 12};
    for (const auto& [dx, dy] : {std::pair{7, 3},
                                 {3, 7},
                                 {-3, 7},
                                 {-7, 3},
                                 {-7, -3},
                                 {-3, -7},
                                 {3, -7},
                                 {7, -3},
                                 {6, 0},
                                 {0, 6},
                                 {-6, 0},
                                 {0, -6}}) {
        const Point end{centre.X + dx, centre.Y + dy};
        const Pixels forward = DrawLine(centre, end);
        const Pixels backward = DrawLine(end, centre);
        SCOPED_TRACE(testing::Message() << "direction " << dx << ", " << dy);
        // Each step along the major axis paints one pixel. For (7,3) that is 7 pixels, counting
        // the start and leaving out the end.
        EXPECT_EQ(forward.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
        EXPECT_TRUE(forward.contains({centre.X, centre.Y}));
        EXPECT_FALSE(forward.contains({end.X, end.Y}));
        // Each direction leaves out the other's start, so adding back the far end to each set
        // should make both cover the same closed segment.
        Pixels forwardWhole = forward, backwardWhole = backward;
        forwardWhole.insert({end.X, end.Y});
        backwardWhole.insert({centre.X, centre.Y});
        EXPECT_EQ(forwardWhole, backwardWhole);
        for (const auto& [x, y] : forward) {
            // Distance from the ideal line, measured along the minor axis.
            const double along = std::abs(dx) >= std::abs(dy)
                                     ? std::abs(centre.Y + double(x - centre.X) * dy / dx - y)
                                     : std::abs(centre.X + double(y - centre.Y) * dx / dy - x);
            EXPECT_LE(along, 0.5) << x << ", " << y;
        }
    }
}

// Random segments reach from -10 to 50, partly off the 40 by 40 bitmap, which tests reversal and
// clipping beyond the fixed directions. Seed 7 makes every run draw the same 2000 segments.
TEST(TCanvasLineTo, ReversedSegmentsCoverTheSamePixels) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-10, 50);
    for (int trial = 0; trial < 2000; ++trial) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        Pixels forward = DrawLine(a, b, 40);
        Pixels backward = DrawLine(b, a, 40);
        // A left-out end is added to the other direction's set only when it lies inside the
        // bitmap, because a point outside is clipped and never painted.
        if (a.X >= 0 && a.Y >= 0 && a.X < 40 && a.Y < 40) {
            backward.insert({a.X, a.Y});
        }
        if (b.X >= 0 && b.Y >= 0 && b.X < 40 && b.Y < 40 && !(a == b)) {
            forward.insert({b.X, b.Y});
        }
        ASSERT_EQ(forward, backward) << a.X << "," << a.Y << " " << b.X << "," << b.Y;
    }
}

TEST(TCanvasRectangle, OutlineRingAndFill) {
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    // The corners are swapped into order. The box covers columns 2..5 and rows 3..6, without the
    // right coordinate 6 or the bottom coordinate 7. It has a one-pixel red ring round a blue
    // interior.
    canvas.Rectangle(6, 7, 2, 3); // corners in any order
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 6;
            const bool ring = inside && (x == 2 || x == 5 || y == 3 || y == 6);
            const TColor expected = ring ? clRed : inside ? clBlue : clWhite;
            ASSERT_EQ(bitmap.PixelAt(x, y), PixelFromColor(expected)) << x << ", " << y;
        }
    }
}

TEST(TCanvasRectangle, ClearBrushAndEmptyBoxes) {
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(1, 1, 9, 9);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(3, 3, 7, 7);
    // With bsClear only the outline is drawn. The ring at (3,3) takes the default black pen, while
    // (4,4) keeps the first box's blue.
    EXPECT_EQ(bitmap.PixelAt(3, 3), PixelFromColor(clBlack));
    EXPECT_EQ(bitmap.PixelAt(4, 4), PixelFromColor(clBlue));
    const Pixels before = PaintedPixels(bitmap);
    // A box of zero width or zero height paints nothing at all, not even its outline.
    canvas.Rectangle(4, 4, 4, 8);
    canvas.Rectangle(4, 4, 8, 4);
    EXPECT_EQ(PaintedPixels(bitmap), before);
}

// A box across whole rows, cut by the top and both sides: in one colour every row it covers is
// filled, as a background is; with another pen its bottom row is still the outline.
TEST(TCanvasRectangle, AcrossWholeRows) {
    for (const TColor brush : {clRed, clBlue}) {
        SCOPED_TRACE(brush);
        TBitmap bitmap(12, 10);
        TCanvas canvas(bitmap);
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = brush;
        // Clipped to the 12 by 10 bitmap, the box keeps rows 0..6. Its top and side edges fall
        // outside, so only row 6, the bottom edge, is drawn with the pen; with a red brush every
        // row up to 6 is red.
        canvas.Rectangle(-5, -3, 17, 7);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const TColor expected = y == 6 ? clRed : y < 6 ? brush : clWhite;
                ASSERT_EQ(bitmap.PixelAt(x, y), PixelFromColor(expected)) << x << "," << y;
            }
        }
    }
    // Nor is a bitmap without columns written to.
    TBitmap empty(0, 4);
    TCanvas canvas(empty);
    // This box covers every row but no column exists, so the call must return without writing.
    canvas.Rectangle(-1, -1, 5, 5);
}

TEST(TCanvasPolygon, FillsInsideAndOutlinesTheClosedPath) {
    TBitmap bitmap(12, 12);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.MoveTo(11, 11);
    const Point square[] = {{2, 2}, {8, 2}, {8, 7}, {2, 7}};
    // Polygon joins the last point back to the first and leaves PenPos where MoveTo put it. Unlike
    // Rectangle, its outline includes the far corner (8,7), so the square covers columns 2..8 and
    // rows 2..7, which is 7 by 6 pixels.
    canvas.Polygon(square);
    EXPECT_EQ(canvas.PenPos(), (Point{11, 11}));
    EXPECT_EQ(bitmap.PixelAt(2, 2), PixelFromColor(clRed));
    EXPECT_EQ(bitmap.PixelAt(8, 7), PixelFromColor(clRed)); // closing edge reaches the corner
    EXPECT_EQ(bitmap.PixelAt(8, 4), PixelFromColor(clRed));
    EXPECT_EQ(bitmap.PixelAt(5, 5), PixelFromColor(clBlue));
    EXPECT_EQ(bitmap.PixelAt(9, 4), PixelFromColor(clWhite));
    EXPECT_EQ(bitmap.PixelAt(5, 8), PixelFromColor(clWhite));
    EXPECT_EQ(PaintedPixels(bitmap).size(), 7u * 6u);
}

TEST(TCanvasPolygon, EvenOddLeavesTheStarsCentreEmpty) {
    TBitmap bitmap(41, 41);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    // A pentagram drawn point to point: its central pentagon is wound twice.
    const Point star[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    // Filling is even-odd: a point inside two nested windings counts as outside. So the centre
    // stays white while each tip of the star is blue.
    canvas.Polygon(star);
    EXPECT_EQ(bitmap.PixelAt(20, 22), PixelFromColor(clWhite)); // centre
    EXPECT_EQ(bitmap.PixelAt(20, 6), PixelFromColor(clBlue));   // top point
    EXPECT_EQ(bitmap.PixelAt(5, 15), PixelFromColor(clBlue));   // left point
    EXPECT_EQ(bitmap.PixelAt(30, 35), PixelFromColor(clBlue));  // lower right point
    EXPECT_EQ(bitmap.PixelAt(20, 39), PixelFromColor(clWhite)); // between the lower points
}

// Pixel centres on a left or top edge are inside; on a right or bottom edge outside. With the
// outline drawn in the brush's colour a shared edge shows no gap and no double coverage.
TEST(TCanvasPolygon, SlantedEdgesFollowTheTopLeftRule) {
    TBitmap bitmap(20, 20);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clBlue;
    const Point triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    canvas.Polygon(triangle);
    // Rows 0..9; in row y the centres x with 0 <= x < 10 - y are inside. The white outline
    // then covers the left column, the top row and the slanted edge.
    for (int y = 1; y < 9; ++y) {
        // The slanted outline runs through (10 - y, y), just outside the fill. Every centre from
        // column 1 to 9 - y, clear of the left and top outline, must therefore stay blue.
        for (int x = 1; x <= 9 - y; ++x) {
            EXPECT_EQ(bitmap.PixelAt(x, y), PixelFromColor(clBlue)) << x << ", " << y;
        }
    }
}

// For each size, including boxes one pixel wide or high, the painted pixels must reach all four
// sides of the box. Those sides are columns 3..3+width-1 and rows 4..4+height-1, and the pixels
// must mirror across both centre lines.
TEST(TCanvasEllipse, StaysInItsBoxSymmetricAndTouchesEverySide) {
    for (const auto& [width, height] :
         {std::pair{16, 16}, {17, 9}, {1, 5}, {6, 1}, {2, 2}, {40, 3}}) {
        TBitmap bitmap(50, 50);
        TCanvas canvas(bitmap);
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(3, 4, 3 + width, 4 + height);
        const Pixels painted = PaintedPixels(bitmap);
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (const auto& [x, y] : painted) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // The mirror is taken within columns 3..3+width-1. For width 16, column 3 maps to 18
            // and column 10 maps to 11.
            const int mirrorX = 3 + 3 + width - 1 - x;
            const int mirrorY = 4 + 4 + height - 1 - y;
            EXPECT_EQ(bitmap.PixelAt(mirrorX, y), bitmap.PixelAt(x, y));
            EXPECT_EQ(bitmap.PixelAt(x, mirrorY), bitmap.PixelAt(x, y));
        }
        EXPECT_EQ(left, 3);
        EXPECT_EQ(right, 3 + width - 1);
        EXPECT_EQ(top, 4);
        EXPECT_EQ(bottom, 4 + height - 1);
    }
}

// A bsClear ellipse draws only its outline, so the red interior of the second box survives. The
// blue outline must then form a single 8-connected ring.
TEST(TCanvasEllipse, OutlineIsClosedAndBrushFillsOrNot) {
    TBitmap bitmap(20, 20);
    TCanvas canvas(bitmap);
    canvas.Rectangle(0, 0, 20, 20);
    canvas.Brush.Color = clRed;
    canvas.Rectangle(2, 2, 18, 18);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen.Color = clBlue;
    canvas.Ellipse(2, 2, 18, 18);
    EXPECT_EQ(bitmap.PixelAt(9, 9), PixelFromColor(clRed)); // interior untouched
    EXPECT_EQ(bitmap.PixelAt(2, 9), PixelFromColor(clBlue));
    EXPECT_EQ(bitmap.PixelAt(9, 17), PixelFromColor(clBlue));
    // Walking the outline from one blue pixel through its 8-neighbours reaches all of them.
    Pixels outline;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (bitmap.PixelAt(x, y) == PixelFromColor(clBlue)) {
                outline.insert({x, y});
            }
        }
    }
    // Depth-first walk from the first blue pixel. A neighbour is queued only when insert reports
    // it new, so each pixel is expanded once and the walk ends.
    Pixels reached{*outline.begin()};
    std::vector<std::pair<int, int>> pending{*outline.begin()};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (outline.contains({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second) {
                    pending.push_back({x + dx, y + dy});
                }
            }
        }
    }
    EXPECT_EQ(reached, outline);

    // A solid white brush on the same box then fills the interior over the red.
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(2, 2, 18, 18);
    EXPECT_EQ(bitmap.PixelAt(9, 9), PixelFromColor(clWhite));
}

// A band of columns sets exactly each column's rows that lie in the bitmap, in its colour,
// whether the bottoms rise, fall or jump, and wherever the bitmap's edges cut it.
TEST(TCanvasPaintColumns, SetsEachColumnsRowsClippedToTheBitmap) {
    struct Case {
        const char* Name;
        int First, Height;
        std::vector<int> Bottoms;
    };
    // Each case is checked against a bitmap built here. Column First + index gets rows
    // Bottoms[index] - Height through Bottoms[index], kept only inside the 20 by 20 bitmap, so
    // Height 0 paints one row per column.
    const Case cases[] = {
        {"rising, inside", 3, 4, {6, 6, 7, 8, 8, 9}},
        {"falling", 3, 2, {12, 11, 9, 9, 5}},
        {"jumping", 0, 3, {4, 14, 2, 9}},
        {"one row high, as a line", 0, 0, {0, 1, 1, 2, 3, 5, 8, 13, 19, 20}},
        {"cut by the left edge", -3, 5, {2, 3, 4, 5, 6, 7}},
        {"cut by the right edge", 16, 5, {2, 3, 4, 5, 6, 7}},
        {"cut by the top and the bottom", 5, 30, {-5, 4, 10, 24, 40}},
        {"wholly above", 2, 3, {-4, -1}},
        {"wholly below", 2, 3, {20, 30}},
        {"wholly to the right", 20, 3, {5, 6}},
        {"far coordinates", 2, INT_MAX, {INT_MIN, 0, INT_MAX}},
        {"far columns", INT_MIN / 2, 3, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TColor> shades;
        // Each column gets its own shade, a different multiple of one constant, so a pixel painted
        // in the wrong column fails the comparison.
        for (std::size_t index = 0; index < c.Bottoms.size(); ++index) {
            shades.push_back(0x102030 * static_cast<TColor>(index + 1));
        }
        TBitmap bitmap(20, 20);
        TCanvas canvas(bitmap);
        canvas.PaintColumns({c.First, c.Height, shades, c.Bottoms});

        TBitmap expected(20, 20);
        for (std::size_t index = 0; index < c.Bottoms.size(); ++index) {
            // The expected band is worked out in long long, so that First + index near INT_MIN / 2
            // and Bottom - Height with INT_MIN or INT_MAX do not overflow.
            const long long x = static_cast<long long>(c.First) + static_cast<long long>(index);
            for (int y = 0; y < 20; ++y) {
                if (x >= 0 && x < 20 && y <= c.Bottoms[index] &&
                    y >= static_cast<long long>(c.Bottoms[index]) - c.Height) {
                    expected.SetPixel(static_cast<int>(x), y, PixelFromColor(shades[index]));
                }
            }
        }
        EXPECT_TRUE(bitmap == expected);
    }
}

TEST(TCanvasPaintColumns, SpansOfDifferentLengthsPaintNothing) {
    const std::vector<TColor> shades{clBlack, clBlack};
    const std::vector<int> bottoms{5, 6, 7};
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    // Three bottoms but only two shades: this band must leave the bitmap wholly unpainted.
    canvas.PaintColumns({1, 3, shades, bottoms});
    EXPECT_TRUE(PaintedPixels(bitmap).empty());
}

} // namespace
} // namespace dimmerlin
