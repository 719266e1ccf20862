// A worksheet's title in its strip above the picture, in our pixels and in librsvg's: the picture
// under it is the untitled picture pixel for pixel, so the title covers nothing of it, and the
// title's ink stays in its box inside the strip.

#include "PictureTitle.h"

#include "DiagramPicture.h"
#include "EclipsePicture.h"
#include "LabelText.h"
#include "RasterisedSvg.h"
#include "SvgDiagram.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dimmerlin {
namespace {

constexpr const char* Title = "Schatten einer breiten Lampe – Aufgabe 1 (Lösung)";

struct TitledCase {
    const char* Name;
    int Width, Height;
    std::function<void(Canvas&)> Paint;
};

// The start; the band over the whole top, where no corner of the diagram is free; the
// labelled fit view; the eclipse, whose words start at its top-left corner.
const TitledCase Cases[] = {
    {"start", 725, 618,
     [](Canvas& canvas) { PaintDiagramPicture(canvas, SceneInputs(150, 150, 50), {}); }},
    {"band over the top", 725, 618,
     [](Canvas& canvas) { PaintDiagramPicture(canvas, SceneInputs(300, 5, 100), {}); }},
    {"labelled fit view", 500, 400,
     [](Canvas& canvas) {
         PaintDiagramPicture(canvas, SceneInputs(250, 100, 60), {DiagramView::Fit, true});
     }},
    {"eclipse", 725, 618, [](Canvas& canvas) { PaintEclipse(canvas, EclipseInputs()); }},
};

bool SameRows(const TBitmap& whole, int from, const TBitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (whole.PixelAt(x, from + y) != picture.PixelAt(x, y)) {
                ADD_FAILURE() << "differs at " << x << ", " << y;
                return false;
            }
        }
    }
    return true;
}

// Every pixel of the strip but its rule is white outside the title's box, `slack` pixels
// around it, and some inside are dark.
void ExpectTitleInItsBox(const TBitmap& whole, int width, int slack) {
    const int strip = TitleStripHeight();
    const int left = TitleMargin - slack, right = TitleMargin + LabelTextWidth(Title) + slack;
    const int top = TitleMargin - slack, bottom = TitleMargin + LabelLineHeight() + slack;
    int dark = 0;
    for (int y = 0; y < strip - 1; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = whole.PixelAt(x, y);
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside) {
                ASSERT_EQ(pixel, PixelFromColor(clWhite)) << x << ", " << y;
            } else if ((pixel & 0xFF) < 128) {
                ++dark;
            }
        }
    }
    EXPECT_GT(dark, 100);
}

TEST(PictureTitleTest, TheStripAddsToThePictureAndCoversNothing) {
    for (const TitledCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const auto draw = [&](TBitmap& bitmap) {
            TCanvas canvas(bitmap);
            c.Paint(canvas);
        };
        const TBitmap whole = DrawTitledPicture(c.Width, c.Height, Title, draw);
        const TBitmap alone = DrawTitledPicture(c.Width, c.Height, "", draw);
        ASSERT_EQ(whole.Width(), c.Width);
        ASSERT_EQ(whole.Height(), c.Height + TitleStripHeight());
        ASSERT_EQ(alone.Height(), c.Height);
        EXPECT_TRUE(SameRows(whole, TitleStripHeight(), alone));
        ExpectTitleInItsBox(whole, c.Width, 0);
    }
}

TEST(PictureTitleTest, TheSvgHasTheSameStripAndPicture) {
    for (const TitledCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        StringSink titled, alone;
        WriteTitledSvg(titled, c.Width, c.Height, Title, c.Paint);
        WriteTitledSvg(alone, c.Width, c.Height, "", c.Paint);
        EXPECT_NE(titled.Bytes.find(std::string(">") + Title + "<"), std::string::npos);
        const TBitmap whole = RasterisedByLibrsvg(titled.Bytes);
        const TBitmap picture = RasterisedByLibrsvg(alone.Bytes);
        ASSERT_EQ(whole.Height(), c.Height + TitleStripHeight());
        // The nested picture clips what leaves it, as the picture's edge does alone.
        EXPECT_TRUE(SameRows(whole, TitleStripHeight(), picture));
        // Another renderer sets text near ours.
        ExpectTitleInItsBox(whole, c.Width, 2);
    }
}

} // namespace
} // namespace dimmerlin
