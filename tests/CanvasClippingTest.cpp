#include "CanvasTestSupport.h"
#include "LabelText.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace dimmerlin {
namespace {

// One randomly chosen drawing call; `Translate` moves it without changing its shape.
struct Primitive {
    enum Kind { Line, Rectangle, Polygon, Ellipse } Type;
    std::vector<Point> Points;
    TColor Pen, Brush;
    bool ClearBrush;

    void DrawOn(TCanvas& canvas, Point offset) const {
        canvas.Pen.Color = Pen;
        canvas.Brush.Color = Brush;
        canvas.Brush.Style = ClearBrush ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
        std::vector<Point> moved;
        for (const Point p : Points) {
            moved.push_back({p.X + offset.X, p.Y + offset.Y});
        }
        switch (Type) {
        case Line:
            canvas.MoveTo(moved[0].X, moved[0].Y);
            for (std::size_t index = 1; index < moved.size(); ++index) {
                canvas.LineTo(moved[index].X, moved[index].Y);
            }
            break;
        case Rectangle:
            canvas.Rectangle(moved[0].X, moved[0].Y, moved[1].X, moved[1].Y);
            break;
        case Polygon:
            canvas.Polygon(moved);
            break;
        case Ellipse:
            canvas.Ellipse(moved[0].X, moved[0].Y, moved[1].X, moved[1].Y);
            break;
        }
    }
};

Primitive RandomPrimitive(std::mt19937& random, int reach) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> far(-reach, reach);
    std::uniform_int_distribution<int> near(-40, 80);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_int_distribution<int> count(3, 7);
    std::uniform_int_distribution<TColor> colour(0, 0xFFFFFE);
    Primitive primitive{static_cast<Primitive::Kind>(kind(random)),
                        {},
                        colour(random),
                        colour(random),
                        coin(random) == 0};
    // Mostly far coordinates, some near ones, so that figures cross the small bitmap too.
    auto coordinate = [&] { return coin(random) == 0 ? near(random) : far(random); };
    const int points = primitive.Type == Primitive::Polygon ? count(random)
                       : primitive.Type == Primitive::Line  ? count(random) - 1
                                                            : 2;
    for (int index = 0; index < points; ++index) {
        primitive.Points.push_back({coordinate(), coordinate()});
    }
    return primitive;
}

// The pixels a primitive sets inside a small bitmap must not depend on where the bitmap's edges
// cut it: drawing into a 41 by 29 bitmap must give exactly the same pixels as drawing the same
// primitive, moved, into a bitmap 90 times as large with the small one's area in its middle,
// whose edges lie elsewhere. Coordinates reach +-20,000, so most figures are clipped on every
// side in both bitmaps, and far more of them inside the large one.
TEST(CanvasClipping, PixelsDoNotDependOnWhereTheEdgesCut) {
    constexpr int smallWidth = 41, smallHeight = 29;
    constexpr int largeWidth = 413, largeHeight = 263;
    const Point offset{181, 117};
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 3000; ++trial) {
        const Primitive primitive = RandomPrimitive(random, 20000);
        TBitmap small(smallWidth, smallHeight);
        TCanvas smallCanvas(small);
        primitive.DrawOn(smallCanvas, {0, 0});
        TBitmap large(largeWidth, largeHeight);
        TCanvas largeCanvas(large);
        primitive.DrawOn(largeCanvas, offset);
        for (int y = 0; y < smallHeight; ++y) {
            for (int x = 0; x < smallWidth; ++x) {
                ASSERT_EQ(small.PixelAt(x, y), large.PixelAt(x + offset.X, y + offset.Y))
                    << "trial " << trial << ", type " << primitive.Type << ", pixel " << x << ", "
                    << y;
            }
        }
    }
}

// Figures small enough to fit a bitmap whole are compared with the fully unclipped drawing.
TEST(CanvasClipping, CroppedEqualsWhole) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 1500; ++trial) {
        const Primitive primitive = RandomPrimitive(random, 60);
        TBitmap whole(400, 400);
        TCanvas wholeCanvas(whole);
        primitive.DrawOn(wholeCanvas, {200, 200});
        TBitmap window(23, 17);
        TCanvas windowCanvas(window);
        primitive.DrawOn(windowCanvas, {-3, 11});
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 23; ++x) {
                ASSERT_EQ(window.PixelAt(x, y), whole.PixelAt(x + 203, y + 189))
                    << "trial " << trial << ", type " << primitive.Type;
            }
        }
    }
}

// A bitmap borrowed from a larger raster, as the window paints a part of its backing store, has
// edges where the memory goes on: a figure clipped at them must set exactly the pixels it sets in
// a bitmap of its own, and not one pixel of the memory beyond the view's rows and columns, where
// an owned bitmap's row would simply run on into the next.
TEST(CanvasClipping, ABorrowedViewClipsAtItsOwnEdges) {
    constexpr int width = 41, height = 29;
    constexpr int stride = 67, rows = 37, left = 13, top = 4;
    constexpr Pixel sentinel = 0x12345678u;
    std::mt19937 random(20261217);
    for (int trial = 0; trial < 2000; ++trial) {
        // Far figures and ones near the edges, and whole rows filled at once.
        const Primitive primitive = RandomPrimitive(random, trial % 2 == 0 ? 20000 : 60);
        TBitmap own(width, height);
        TCanvas ownCanvas(own);
        primitive.DrawOn(ownCanvas, {0, 0});
        std::vector<Pixel> memory(std::size_t{stride} * rows, sentinel);
        TBitmap view =
            TBitmap::Borrowed(memory.data() + top * stride + left, width, height, stride);
        for (int y = 0; y < height; ++y) {
            std::fill_n(view.Row(y), width, PixelFromColor(clWhite));
        }
        TCanvas viewCanvas(view);
        primitive.DrawOn(viewCanvas, {0, 0});
        ASSERT_TRUE(view == own) << "trial " << trial << ", type " << primitive.Type;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < stride; ++x) {
                if (x < left || x >= left + width || y < top || y >= top + height) {
                    ASSERT_EQ(memory[std::size_t(y) * stride + x], sentinel)
                        << "trial " << trial << ", type " << primitive.Type << ", pixel " << x
                        << ", " << y;
                }
            }
        }
    }
}

// The extremes of 32-bit coordinates neither overflow nor hang.
TEST(CanvasClipping, ExtremeCoordinates) {
    TBitmap bitmap(16, 16);
    TCanvas canvas(bitmap);
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    EXPECT_EQ(bitmap.PixelAt(5, 5), PixelFromColor(clBlack));
    canvas.Pen.Color = clRed;
    canvas.MoveTo(INT_MAX, INT_MIN);
    canvas.LineTo(INT_MIN, INT_MAX);
    canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(bitmap.PixelAt(8, 8), PixelFromColor(clWhite));
    const Point huge[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 0}};
    canvas.Brush.Color = clBlue;
    canvas.Polygon(huge);
    EXPECT_EQ(bitmap.PixelAt(8, 8), PixelFromColor(clBlue));
    canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(bitmap.PixelAt(8, 8), PixelFromColor(clBlue));
    canvas.Ellipse(INT_MIN, 0, INT_MAX, 16);
    EXPECT_EQ(bitmap.PixelAt(0, 0), PixelFromColor(clRed));
}

// Text too is drawn at any 32-bit position: a glyph's pixels and the pen's advance beyond the
// ends of int are simply outside the bitmap.
TEST(CanvasClipping, TextAtExtremeCoordinates) {
    TBitmap bitmap(16, 16);
    TCanvas canvas(bitmap);
    const Point places[] = {{INT_MAX - 2, 4}, {INT_MAX - 2, INT_MAX - 2}, {INT_MIN, INT_MIN},
                            {INT_MIN + 1, 2}, {2, INT_MAX - 1},           {-4, INT_MIN + 1}};
    for (const Point place : places) {
        canvas.TextOut(place.X, place.Y, "jWj");
    }
    EXPECT_TRUE(PaintedPixels(bitmap).empty());
    // Beside those, a line that begins left of the bitmap shows its end.
    canvas.TextOut(-LabelTextWidth("jW"), 2, "jWj");
    EXPECT_FALSE(PaintedPixels(bitmap).empty());
}

} // namespace
} // namespace dimmerlin
