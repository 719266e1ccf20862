#include "DrawFitDiagram.h"
#include "FitView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace dimmerlin {
namespace {

constexpr Pixel White = PixelFromColor(clWhite);
constexpr Pixel Blue = PixelFromColor(clBlue);

struct Values {
    int Ds, Dl, W2l;
};

// The part of the lamp seen from the screen's point at lateral offset u, in floating point
// straight from the rays: the plate hides the lamp points l with |u + (l - u) Ds / R| < 25.
double PartSeen(double u, Values v) {
    if (v.Ds == 0) {
        return std::abs(u) < PlateHalfWidth ? 0 : 1;
    }
    const double r = v.Ds + v.Dl;
    const double from = (-PlateHalfWidth * r - u * v.Dl) / v.Ds;
    const double to = (PlateHalfWidth * r - u * v.Dl) / v.Ds;
    const double hidden =
        std::max(0.0, std::min(to, double(v.W2l)) - std::max(from, -double(v.W2l)));
    return 1 - hidden / (2 * v.W2l);
}

// The level of a grey pixel, or -1 for a colour.
int Grey(Pixel pixel) {
    const Pixel level = pixel & 0xFF;
    return ((pixel >> 8) & 0xFF) == level && ((pixel >> 16) & 0xFF) == level
               ? static_cast<int>(level)
               : -1;
}

// The band's grey, column by column, is the part of the lamp seen from the screen's point under
// the column's centre, at the fit zoom: black in the umbra, white outside the shadow.
TEST(DrawFitDiagram, BandGreyIsThePartOfTheLampSeenPerColumn) {
    const Values scenes[] = {{150, 150, 50}, {150, 150, 40}, {300, 5, 100}, {100, 50, 10}};
    for (const auto& [width, height] :
         {std::pair{725, 618}, std::pair{375, 617}, std::pair{1450, 1236}}) {
        const FitFrame frame = ComputeFitFrame(width, height);
        for (const Values v : scenes) {
            SCOPED_TRACE(::testing::Message()
                         << width << "x" << height << " " << v.Ds << " " << v.Dl << " " << v.W2l);
            const TBitmap bitmap = DrawFitDiagram(width, height, SceneInputs(v.Ds, v.Dl, v.W2l));
            // Figures drawn over the band (rays, plate, lamp) cover a few of a column's pixels;
            // most of the column, above the base line's row, shows the band's grey.
            int checked = 0;
            for (int column = 0; column < width; ++column) {
                const RowSpan rows = FitBandRows(frame, column, SceneInputs(v.Ds, v.Dl, v.W2l));
                const int top = std::max(rows.Top, 0);
                const int bottom = std::min(rows.Bottom - 1, height - 1);
                if (bottom - top < 8) {
                    continue;
                }
                const double u = (column + 0.5 - frame.OriginX) / frame.Zoom();
                const double seen = PartSeen(u, v);
                int matching = 0;
                for (int row = top; row <= bottom; ++row) {
                    const Pixel pixel = bitmap.PixelAt(column, row);
                    matching += seen >= 1
                                    ? pixel == White
                                    : std::abs(Grey(pixel) - std::min(254.0, 255 * seen)) <= 1.0;
                }
                EXPECT_GT(2 * matching, bottom - top + 1) << column << " sees " << seen;
                ++checked;
            }
            EXPECT_GT(checked, width / 2);
        }
    }
}

// Where a shadow too wide for the area runs out of the picture, each ray that leaves is marked
// by a red arrowhead at the edge, wider than the ray, and the base line by a black one under it
// at the side beyond which an end of the band lies: at a phone's and a course frame's size and
// the designed one, for shadows wider than any zoom could hold.
TEST(DrawFitDiagram, MarksWhereTheShadowLeavesThePicture) {
    const Values wide[] = {{300, 5, 100}, {300, 60, 100}, {200, 20, 0}, {300, 100, 100}};
    int marks = 0;
    for (const auto& size : {std::pair{375, 667}, std::pair{740, 420}, std::pair{725, 618}}) {
        // Named, not bound, since the lambdas below capture them (clang 14 cannot capture a
        // structured binding).
        const int width = size.first, height = size.second;
        const FitFrame frame = ComputeFitFrame(width, height);
        for (const Values v : wide) {
            SCOPED_TRACE(::testing::Message()
                         << width << "x" << height << " " << v.Ds << " " << v.Dl << " " << v.W2l);
            const SceneInputs scene(v.Ds, v.Dl, v.W2l);
            const TBitmap bitmap = DrawFitDiagram(width, height, scene);
            const FitFigures figures = ComputeFitFigures(frame, scene);
            const auto inside = [&](double x, double y) {
                return x >= 0 && x <= width - 1 && y >= 0 && y <= height - 1;
            };
            // Walks from `from` towards `to` and, where the way leaves the picture, looks for
            // pixels of `colour` on either side of it (under it only, for the base line), 8
            // pixels before the edge.
            const auto expectMark = [&](Point from, Point to, Pixel colour, bool under) {
                if (inside(to.X, to.Y)) {
                    return;
                }
                const double length = std::hypot(to.X - from.X, to.Y - from.Y);
                const double dx = (to.X - from.X) / length, dy = (to.Y - from.Y) / length;
                double step = 0;
                while (inside(from.X + (step + 0.25) * dx, from.Y + (step + 0.25) * dy)) {
                    step += 0.25;
                }
                const double x = from.X + (step - 8) * dx, y = from.Y + (step - 8) * dy;
                for (const int side : {-1, 1}) {
                    if (under && side * dx < 0) {
                        continue; // the band's side of the line
                    }
                    const int px = static_cast<int>(std::lround(x - side * 3 * dy));
                    const int py = static_cast<int>(std::lround(y + side * 3 * dx));
                    ASSERT_TRUE(inside(px, py));
                    EXPECT_EQ(bitmap.PixelAt(px, py), colour)
                        << "no mark beside " << px << "," << py << " towards " << to.X << ","
                        << to.Y;
                }
                ++marks;
            };
            for (const RayPath& path : {figures.Rays.FromRightEnd, figures.Rays.FromLeftEnd}) {
                expectMark(path[1], path[0], PixelFromColor(clRed), false);
                expectMark(path[1], path[2], PixelFromColor(clRed), false);
            }
            for (const Point end : {figures.Rays.FromRightEnd[0], figures.Rays.FromLeftEnd[0]}) {
                expectMark({frame.OriginX, frame.OriginY}, end, PixelFromColor(clBlack), true);
            }
        }
    }
    EXPECT_GT(marks, 20);
}

// Whatever the values, the plate keeps its size in pixels and the lamp is drawn inside the
// picture; painting over an old picture leaves nothing of it.
TEST(DrawFitDiagram, OneZoomAndTheWholeApparatus) {
    for (const auto& [width, height] :
         {std::pair{320, 240}, std::pair{740, 420}, std::pair{1920, 1080}}) {
        int plateWidth = -1, plateHeight = -1;
        TBitmap reused(width, height);
        const double zoom = ComputeFitFrame(width, height).Zoom();
        for (const Values v : {Values{150, 150, 50}, Values{0, 5, 0}, Values{300, 300, 100},
                               Values{300, 5, 100}, Values{0, 300, 100}, Values{300, 300, 0}}) {
            SCOPED_TRACE(::testing::Message()
                         << width << "x" << height << " " << v.Ds << " " << v.Dl << " " << v.W2l);
            const TBitmap bitmap = DrawFitDiagram(width, height, SceneInputs(v.Ds, v.Dl, v.W2l));
            int left = width, right = -1, top = height, bottom = -1;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    if (bitmap.PixelAt(x, y) == Blue) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            ASSERT_GE(right, left);
            if (plateWidth < 0) {
                plateWidth = right - left;
                plateHeight = bottom - top;
            }
            // A point lamp within two pixels of the plate, as at a small zoom, has its marker
            // and rays along the plate's lower edge, which the blue no longer shows whole.
            if (v.W2l > 0 || v.Dl * zoom >= 2) {
                EXPECT_EQ(right - left, plateWidth);
                EXPECT_EQ(bottom - top, plateHeight);
            }

            const FitFigures figures =
                ComputeFitFigures(ComputeFitFrame(width, height), SceneInputs(v.Ds, v.Dl, v.W2l));
            for (const Point end : {figures.Lamp.Left, figures.Lamp.Right}) {
                ASSERT_TRUE(bitmap.Contains(end.X, end.Y));
                // The strip's outline, or the point lamp's cross, is drawn at each end.
                int dark = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        dark += bitmap.PixelAt(end.X + dx, end.Y + dy) == PixelFromColor(clBlack);
                    }
                }
                EXPECT_GT(dark, 0);
            }

            DrawFitDiagramInto(reused, SceneInputs(v.Ds, v.Dl, v.W2l));
            EXPECT_TRUE(reused == bitmap);
        }
    }
}

} // namespace
} // namespace dimmerlin
