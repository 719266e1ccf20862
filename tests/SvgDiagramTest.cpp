#include "SvgDiagram.h"
#include "DecodedPicture.h"
#include "DrawShadowDiagram.h"
#include "OutputTestSupport.h"
#include "SceneFigures.h"
#include "ShadowScene.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

// Whether `colour` occurs in `bitmap` at (x, y) or a pixel next to it.
bool WithinOnePixel(const TBitmap& bitmap, int x, int y, Pixel colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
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
    ScratchFolder folder;
    const std::string svgFile = folder / "diagram.svg";
    const std::string pngFile = folder / "diagram.png";
    WriteFile(svgFile, Svg(c));
    const std::string command =
        std::string(DIMMERLIN_RSVG_CONVERT) + " -o '" + pngFile + "' '" + svgFile + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const DecodedPicture picture = DecodePicture(pngFile);
    ASSERT_EQ(picture.Frames.size(), 1u);
    const TBitmap& theirs = picture.Frames[0];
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

INSTANTIATE_TEST_SUITE_P(Scenes, SvgPicture, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace dimmerlin
