#include "DiagramLabels.h"
#include "DrawFitDiagram.h"
#include "DrawShadowDiagram.h"
#include "FitView.h"
#include "LabelText.h"
#include "ShadowScene.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dimmerlin {
namespace {

struct LabelCase {
    DiagramView View;
    int Width, Height, Ds, Dl, W2l;
};

// The band's rows at a column, or an empty span where the band is not.
RowSpan BandAt(const LabelCase& c, int column) {
    if (c.View == DiagramView::Fit) {
        const FitFrame frame = ComputeFitFrame(c.Width, c.Height);
        const FitFigures figures = ComputeFitFigures(frame, SceneInputs(c.Ds, c.Dl, c.W2l));
        if (column < figures.Rays.FromRightEnd[0].X || column > figures.Rays.FromLeftEnd[0].X) {
            return {1, 0};
        }
        return FitBandRows(frame, column, SceneInputs(c.Ds, c.Dl, c.W2l));
    }
    const ShadowScene scene = ComputeShadowScene(c.Width, c.Ds, c.Dl, c.W2l);
    if (column < scene.OuterLeftX || column > scene.OuterRightX) {
        return {1, 0};
    }
    return {BaseY(column) - scene.ShadowHeight, BaseY(column)};
}

TBitmap Picture(const LabelCase& c) {
    return c.View == DiagramView::Fit
               ? DrawFitDiagram(c.Width, c.Height, SceneInputs(c.Ds, c.Dl, c.W2l))
               : DrawShadowDiagram(c.Width, c.Height, c.Ds, c.Dl, c.W2l);
}

const LabelCase Cases[] = {
    {DiagramView::Fit, 725, 618, 150, 150, 40},      {DiagramView::Fit, 725, 618, 150, 150, 50},
    {DiagramView::Fit, 375, 617, 300, 5, 100},       {DiagramView::Fit, 740, 420, 0, 150, 0},
    {DiagramView::Fit, 320, 240, 100, 50, 10},       {DiagramView::Fit, 1920, 1080, 300, 300, 100},
    {DiagramView::Designed, 725, 618, 150, 150, 50}, {DiagramView::Designed, 725, 618, 100, 50, 10},
    {DiagramView::Designed, 725, 618, 300, 5, 100},  {DiagramView::Designed, 200, 150, 150, 150, 0},
};

// Labels lie inside the picture, apart from each other and off the band; drawn, they change
// nothing outside their boxes, and so never a pixel of the band's edge columns.
TEST(DiagramLabels, NeverCoverTheBandOrEachOther) {
    const LabelTexts texts{"Lampe", "Platte", "Schirm", "Kernschatten", "Halbschatten"};
    for (const LabelCase& c : Cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.View == DiagramView::Fit ? "fit " : "designed ") << c.Width << "x"
                     << c.Height << " " << c.Ds << " " << c.Dl << " " << c.W2l);
        const std::vector<PlacedLabel> labels =
            PlaceLabels(c.View, c.Width, c.Height, SceneInputs(c.Ds, c.Dl, c.W2l), texts);
        EXPECT_GE(labels.size(), 2u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const PlacedLabel& a = labels[i];
            EXPECT_TRUE(a.X1 >= 0 && a.Y1 >= 0 && a.X2 <= c.Width && a.Y2 <= c.Height) << a.Text;
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const PlacedLabel& b = labels[j];
                EXPECT_FALSE(a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2)
                    << a.Text << " and " << b.Text;
            }
            for (int column = a.X1; column < a.X2; ++column) {
                const RowSpan band = BandAt(c, column);
                EXPECT_FALSE(band.Top <= band.Bottom && a.Y1 <= band.Bottom && band.Top < a.Y2)
                    << a.Text << " at column " << column;
            }
        }

        const TBitmap plain = Picture(c);
        TBitmap labelled = Picture(c);
        TCanvas canvas(labelled);
        PaintLabels(canvas, labels);
        int changed = 0;
        for (int y = 0; y < c.Height; ++y) {
            for (int x = 0; x < c.Width; ++x) {
                if (plain.PixelAt(x, y) == labelled.PixelAt(x, y)) {
                    continue;
                }
                ++changed;
                const bool inBox = std::any_of(labels.begin(), labels.end(), [&](const auto& l) {
                    return x >= l.X1 && x < l.X2 && y >= l.Y1 && y < l.Y2;
                });
                ASSERT_TRUE(inBox) << x << "," << y;
            }
        }
        EXPECT_GT(changed, 0);
    }
}

// A picture narrower than a label has no place for it; the others are still placed inside it.
TEST(DiagramLabels, APictureNarrowerThanALabelLeavesItOut) {
    struct NarrowCase {
        DiagramView View;
        int Width, Height;
    };
    const NarrowCase cases[] = {
        {DiagramView::Designed, 40, 618},
        {DiagramView::Designed, 1, 618},
        {DiagramView::Fit, 30, 400},
        {DiagramView::Fit, 0, 400},
    };
    const LabelTexts texts;
    for (const NarrowCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.View == DiagramView::Fit ? "fit " : "designed ") << c.Width);
        for (const PlacedLabel& label :
             PlaceLabels(c.View, c.Width, c.Height, SceneInputs(150, 150, 10), texts)) {
            EXPECT_TRUE(label.X1 >= 0 && label.X2 <= c.Width) << label.Text;
        }
    }
}

// In the fit view of a scene with an umbra, every part is named, each once.
TEST(DiagramLabels, TheFitViewNamesEveryPart) {
    const LabelTexts texts;
    const std::vector<PlacedLabel> labels =
        PlaceLabels(DiagramView::Fit, 725, 618, SceneInputs(150, 150, 40), texts);
    std::vector<std::string> named;
    for (const PlacedLabel& label : labels) {
        named.push_back(label.Text);
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"Lamp", "Penumbra", "Penumbra", "Plate", "Screen",
                                               "Umbra"}));
    // Without an umbra (the penumbras just meet at the start values) it is not named.
    for (const PlacedLabel& label :
         PlaceLabels(DiagramView::Fit, 725, 618, SceneInputs(150, 150, 50), texts)) {
        EXPECT_NE(label.Text, "Umbra");
    }
}

// The font covers the program's languages: accented capitals and small letters are glyphs of
// their own, not the "?" of a missing one, and a malformed byte is one.
TEST(LabelText, DrawsTheLanguagesLetters) {
    const auto drawn = [](const std::string& text) {
        TBitmap bitmap(40, LabelLineHeight());
        DrawLabelText(bitmap, 0, 0, text, clBlack);
        return bitmap;
    };
    const TBitmap unknown = drawn("?");
    for (const char* letter : {"É", "é", "ä", "Ö", "ü", "ß", "ñ", "á", "’", "A"}) {
        EXPECT_FALSE(drawn(letter) == unknown) << letter;
        EXPECT_GT(LabelTextWidth(letter), 0) << letter;
    }
    EXPECT_TRUE(drawn("\xC3") == unknown);
    EXPECT_TRUE(drawn("\xE2\x82\xAC") == unknown); // the euro sign is not in the font
    EXPECT_EQ(LabelTextWidth("Kernschatten"), LabelTextWidth("Kern") + LabelTextWidth("schatten"));
}

} // namespace
} // namespace dimmerlin
