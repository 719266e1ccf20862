#include "SvgDiagram.h"
#include "DiagramLabels.h"
#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "EclipsePicture.h"
#include "OutputTestSupport.h"
#include "RasterisedSvg.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace dimmerlin {
namespace {

struct SvgCase {
    const char* Name;
    int Ds, Dl, W2l;
};

const SvgCase Cases[] = {
    {"StartValues", 150, 150, 50},
    {"Extreme", 300, 5, 100},
    {"PointLamp", 150, 150, 0},
    {"WidePenumbra", 255, 20, 10},
};

constexpr int Width = 725, Height = 618;
// A colour that no figure has, marking the pixels that no figure covers.
constexpr TColor Untouched = 0x563412;

std::string Svg(const SvgCase& c) {
    StringSink sink;
    WriteShadowDiagramSvg(sink, Width, Height, SceneInputs(c.Ds, c.Dl, c.W2l));
    return sink.Bytes;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The figures drawn over the band (base line, rays, plate, lamp) alone, on Untouched.
TBitmap FiguresAlone(const SvgCase& c) {
    const ShadowScene scene = ComputeShadowScene(Width, c.Ds, c.Dl, c.W2l);
    TBitmap bitmap(Width, Height);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = Untouched;
    canvas.Brush.Color = Untouched;
    canvas.Rectangle(0, 0, Width, Height);
    canvas.Pen.Color = clBlack;
    const Segment base = BaseLine(Width);
    canvas.MoveTo(base.From.X, base.From.Y);
    canvas.LineTo(base.To.X, base.To.Y);
    canvas.Pen.Color = clRed;
    const LimitingRays rays = LimitingRayPaths(scene);
    for (const RayPath& path : {rays.FromRightEnd, rays.FromLeftEnd}) {
        canvas.MoveTo(path[0].X, path[0].Y);
        canvas.LineTo(path[1].X, path[1].Y);
        canvas.LineTo(path[2].X, path[2].Y);
    }
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlue;
    canvas.Polygon(PlateQuad(scene));
    if (c.W2l > 0) {
        canvas.Brush.Color = clWhite;
        canvas.Polygon(LampQuad(scene));
    } else {
        const Point centre = PointLampCentre(scene);
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.Ellipse(centre.X - 8, centre.Y - 8, centre.X + 8, centre.Y + 8);
        canvas.MoveTo(centre.X - 5, centre.Y - 5);
        canvas.LineTo(centre.X + 5, centre.Y + 5);
        canvas.MoveTo(centre.X - 5, centre.Y + 5);
        canvas.LineTo(centre.X + 5, centre.Y - 5);
    }
    return bitmap;
}

// Whether `colour` occurs in `bitmap` at (x, y) or a pixel up to `reach` away.
bool WithinOnePixel(const TBitmap& bitmap, int x, int y, Pixel colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (bitmap.Contains(x + dx, y + dy) && bitmap.PixelAt(x + dx, y + dy) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Whether a figure covers (x, y) or a pixel next to it.
bool NearFigure(const TBitmap& figures, int x, int y, Pixel untouched) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (figures.Contains(x + dx, y + dy) && figures.PixelAt(x + dx, y + dy) != untouched) {
                return true;
            }
        }
    }
    return false;
}

// The SVG picture of the style, as librsvg renders it at 1x, decoded; empty on a failure.
TBitmap RasterisedPicture(int width, int height, const SceneInputs& inputs,
                          const PictureStyle& style) {
    StringSink sink;
    WriteDiagramPictureSvg(sink, width, height, inputs, style);
    return RasterisedByLibrsvg(sink.Bytes);
}

class SvgPicture : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgPicture, HasTheDiagramsElementsInItsPixels) {
    const SvgCase& c = GetParam();
    const std::string svg = Svg(c);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"725\" height=\"618\" "
                       "viewBox=\"0 0 725 618\" shape-rendering=\"crispEdges\">"),
              std::string::npos);
    EXPECT_EQ(Occurrences(svg, "<line "), c.W2l > 0 ? 1u : 3u);
    EXPECT_EQ(Occurrences(svg, "<polyline "), 2u);
    EXPECT_EQ(Occurrences(svg, "<polygon "), c.W2l > 0 ? 2u : 1u);
    EXPECT_EQ(Occurrences(svg, "<circle "), c.W2l > 0 ? 0u : 1u);
    EXPECT_GT(Occurrences(svg, "<rect "), 1u);
    // The figures come in the renderer's order, over the band.
    EXPECT_LT(svg.rfind("<rect "), svg.find("<line "));
    EXPECT_LT(svg.find("<line "), svg.find("<polyline "));
    EXPECT_LT(svg.rfind("<polyline "), svg.find("<polygon "));
    EXPECT_LT(svg.size(), 100'000u);
}

// Rasterised at 1x by librsvg, the band's pixels are ours, and every other pixel that differs
// from ours takes a colour that an outline of ours has within one pixel.
TEST_P(SvgPicture, RasterisedMatchesTheRenderer) {
    const SvgCase& c = GetParam();
    const TBitmap theirs = RasterisedByLibrsvg(Svg(c));
    ASSERT_EQ(theirs.Width(), Width);
    ASSERT_EQ(theirs.Height(), Height);

    const TBitmap ours = DrawShadowDiagram(Width, Height, c.Ds, c.Dl, c.W2l);
    const TBitmap figures = FiguresAlone(c);
    const ShadowScene scene = ComputeShadowScene(Width, c.Ds, c.Dl, c.W2l);
    const Pixel untouched = PixelFromColor(Untouched);
    int bandPixels = 0, differing = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool inBand = x >= scene.OuterLeftX && x <= scene.OuterRightX &&
                                y >= BaseY(x) - scene.ShadowHeight && y <= BaseY(x);
            const bool nearFigure = NearFigure(figures, x, y, untouched);
            if (inBand && !nearFigure) {
                ++bandPixels;
                ASSERT_EQ(theirs.PixelAt(x, y), ours.PixelAt(x, y)) << "band at " << x << "," << y;
            }
            if (theirs.PixelAt(x, y) != ours.PixelAt(x, y)) {
                ++differing;
                ASSERT_TRUE(WithinOnePixel(ours, x, y, theirs.PixelAt(x, y)))
                    << "their colour at " << x << "," << y << " is not ours nearby";
            }
            // A pixel of an outline of ours may be hidden only by another outline nearby,
            // never by the background or the band: no figure is left out.
            const Pixel hidden = ours.PixelAt(x, y);
            if (figures.PixelAt(x, y) != untouched && !WithinOnePixel(theirs, x, y, hidden)) {
                const Pixel cover = theirs.PixelAt(x, y);
                ASSERT_TRUE(cover == PixelFromColor(clBlack) || cover == PixelFromColor(clRed) ||
                            cover == PixelFromColor(clBlue))
                    << "our outline at " << x << "," << y << " is missing";
            }
        }
    }
    EXPECT_GT(bandPixels, 1000);
    RecordProperty("DifferingPixels", differing);
}

// The fit view and the labels, rasterised at 1x by librsvg: outside the labels every pixel that
// differs from ours takes a colour that ours has within one pixel, and few differ; each label's
// text is there in black.
TEST(SvgPictureStyles, RasterisedMatchesTheRenderer) {
    struct StyleCase {
        const char* Name;
        int Width, Height, Ds, Dl, W2l;
        DiagramView View;
        bool Labels;
    };
    const StyleCase cases[] = {
        {"fit at start", 725, 618, 150, 150, 50, DiagramView::Fit, false},
        {"fit on a phone, band wider than the picture", 375, 667, 300, 5, 100, DiagramView::Fit,
         false},
        {"fit with a point lamp, labelled", 740, 420, 255, 20, 0, DiagramView::Fit, true},
        {"designed, labelled", 725, 618, 150, 150, 50, DiagramView::Designed, true},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const SceneInputs inputs(c.Ds, c.Dl, c.W2l);
        const PictureStyle style(c.View, c.Labels);
        const TBitmap theirs = RasterisedPicture(c.Width, c.Height, inputs, style);
        ASSERT_EQ(theirs.Width(), c.Width);
        ASSERT_EQ(theirs.Height(), c.Height);

        const TBitmap ours = DrawDiagramPicture(c.Width, c.Height, inputs, style);
        const std::vector<PlacedLabel> labels =
            c.Labels ? PlaceLabels(c.View, c.Width, c.Height, inputs, style.Texts)
                     : std::vector<PlacedLabel>{};
        const auto inLabel = [&](int x, int y) {
            return std::any_of(labels.begin(), labels.end(), [&](const PlacedLabel& label) {
                return x >= label.X1 - 1 && x <= label.X2 && y >= label.Y1 - 1 && y <= label.Y2;
            });
        };
        int differing = 0;
        for (int y = 0; y < c.Height; ++y) {
            for (int x = 0; x < c.Width; ++x) {
                if (theirs.PixelAt(x, y) == ours.PixelAt(x, y) || inLabel(x, y)) {
                    continue;
                }
                ++differing;
                ASSERT_TRUE(WithinOnePixel(ours, x, y, theirs.PixelAt(x, y)))
                    << "their colour at " << x << "," << y << " is not ours nearby";
            }
        }
        EXPECT_LT(differing, c.Width * c.Height / 200);
        for (const PlacedLabel& label : labels) {
            int dark = 0;
            for (int y = label.Y1; y < label.Y2; ++y) {
                for (int x = label.X1; x < label.X2; ++x) {
                    const Pixel pixel = theirs.PixelAt(x, y);
                    const bool isDark = (pixel & 0xFF) < 0x60 && (pixel >> 8 & 0xFF) < 0x60 &&
                                        (pixel >> 16 & 0xFF) < 0x60;
                    dark += isDark ? 1 : 0;
                }
            }
            EXPECT_GT(dark, 10) << label.Text;
        }
    }
}

// Every kind of lamp, in both views, rasterised at 1x by librsvg: each pixel that differs from
// ours takes a colour that ours has within one pixel, and few differ.
TEST(SvgPictureStyles, EveryKindOfLampMatchesTheRenderer) {
    for (const char* kind : {"2", "3", "rgb", "disc"}) {
        for (const DiagramView view : {DiagramView::Designed, DiagramView::Fit}) {
            SCOPED_TRACE(std::string(kind) + (view == DiagramView::Fit ? ", fit" : ", designed"));
            const SceneInputs inputs = SceneInputs(150, 100, 60).WithLamp(*LampKind::Named(kind));
            const PictureStyle style(view);
            const TBitmap theirs = RasterisedPicture(Width, Height, inputs, style);
            ASSERT_EQ(theirs.Width(), Width);
            const TBitmap ours = DrawDiagramPicture(Width, Height, inputs, style);
            int differing = 0;
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x) {
                    if (theirs.PixelAt(x, y) != ours.PixelAt(x, y)) {
                        ++differing;
                        ASSERT_TRUE(WithinOnePixel(ours, x, y, theirs.PixelAt(x, y)))
                            << "their colour at " << x << "," << y << " is not ours nearby";
                    }
                }
            }
            EXPECT_LT(differing, Width * Height / 200);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SvgPicture, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A drawing area can shrink to one pixel in either direction: the saved picture is still ours,
// white background included, pixel for pixel.
TEST(SvgPictureStyles, OnePixelWideOrHighIsOurs) {
    struct SizeCase {
        const char* Name;
        int Width, Height;
        DiagramView View;
    };
    const SizeCase cases[] = {
        {"fit, one column", 1, 120, DiagramView::Fit},
        {"fit, one row", 160, 1, DiagramView::Fit},
        {"designed, one row", 160, 1, DiagramView::Designed},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const SceneInputs inputs(150, 150, 50);
        const PictureStyle style(c.View, true);
        EXPECT_TRUE(RasterisedPicture(c.Width, c.Height, inputs, style) ==
                    DrawDiagramPicture(c.Width, c.Height, inputs, style));
    }
}

// The eclipse's picture, annular and total, rasterised at 1x by librsvg: outside the texts each
// pixel that differs from ours takes a colour that ours has within two pixels (a cone's edge
// within one pixel under a ray within one pixel), and few differ; every name and sentence is
// written.
TEST(SvgEclipse, RasterisedMatchesTheRenderer) {
    for (const EclipseInputs inputs : {EclipseInputs(), EclipseInputs(356'700, 152'100'000),
                                       EclipseInputs(406'700, 147'000'000)}) {
        SCOPED_TRACE(inputs.MoonKm());
        StringSink sink;
        WritePaintedSvg(sink, Width, Height, [&](Canvas& canvas) { PaintEclipse(canvas, inputs); });
        const TBitmap theirs = RasterisedByLibrsvg(sink.Bytes);
        ASSERT_EQ(theirs.Width(), Width);
        ASSERT_EQ(theirs.Height(), Height);
        const TBitmap ours = DrawEclipse(Width, Height, inputs);
        const std::vector<PlacedLabel> labels = PlaceEclipseLabels(Width, Height, inputs, {});
        const int textTop = LayoutEclipse(Width, Height, inputs).TextTop;
        const auto inText = [&](int x, int y) {
            return y >= textTop - 1 ||
                   std::any_of(labels.begin(), labels.end(), [&](const PlacedLabel& label) {
                       return x >= label.X1 - 1 && x <= label.X2 && y >= label.Y1 - 1 &&
                              y <= label.Y2;
                   });
        };
        int differing = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (theirs.PixelAt(x, y) == ours.PixelAt(x, y) || inText(x, y)) {
                    continue;
                }
                ++differing;
                ASSERT_TRUE(WithinOnePixel(ours, x, y, theirs.PixelAt(x, y), 2))
                    << "their colour at " << x << "," << y << " is not ours nearby";
            }
        }
        EXPECT_LT(differing, Width * Height / 200);
        EXPECT_EQ(labels.size(), inputs == EclipseInputs(356'700, 152'100'000) ? 8u : 9u);
        int dark = 0;
        for (int y = textTop; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                dark += (theirs.PixelAt(x, y) & 0xFF) < 0x60 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 1000);
    }
}

} // namespace
} // namespace dimmerlin
