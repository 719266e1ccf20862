#include "ScaleRuler.h"
#include "DiagramLabels.h"
#include "DiagramPicture.h"
#include "FitView.h"
#include "TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace dimmerlin {
namespace {

struct Size {
    int Width;
    int Height;
};
constexpr Size Sizes[] = {{725, 618}, {320, 240}, {1920, 1080}, {400, 700}, {3000, 2000}};
constexpr std::int64_t Plates[] = {10, 250, 500, 1205, 100000};

std::string Where(const Size& size, std::int64_t plate) {
    return std::to_string(size.Width) + "x" + std::to_string(size.Height) + " at " +
           std::to_string(plate);
}

// Each mark stands on the column whose screen point lies at its distance from the axis: the
// mark's position, worked back from the column's centre with the fit view's own offset, is
// within half a column of it; numbered marks are a whole step apart and far enough apart for
// their numbers, and 0 is at the axis.
TEST(ScaleRulerTest, MarksStandAtTheirDistancesFromTheAxis) {
    for (const Size& size : Sizes) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        for (const std::int64_t plate : Plates) {
            const PlateScale units{plate};
            const std::vector<RulerMark> marks = RulerMarks(frame, units);
            const std::int64_t step = RulerStep(frame, units);
            ASSERT_GE(marks.size(), 2U) << Where(size, plate);
            // Scene pixels per area column, and centimetres per scene pixel.
            const double columnPixels = 1 / frame.Zoom();
            const double pixelCm = plate / 100.0 / 50;
            bool axis = false;
            int lastNumbered = -1000000;
            for (const RulerMark& mark : marks) {
                ASSERT_GE(mark.Column, 0) << Where(size, plate);
                ASSERT_LT(mark.Column, size.Width) << Where(size, plate);
                const ScreenOffset offset = FitColumnOffset(frame, mark.Column);
                const double columnCm =
                    static_cast<double>(offset.Numerator) / offset.Denominator * pixelCm;
                EXPECT_LE(std::abs(columnCm - mark.Hundredths / 100.0),
                          (columnPixels / 2) * pixelCm + 1e-9)
                    << Where(size, plate) << " mark " << mark.Hundredths;
                EXPECT_EQ(mark.Row, FitBaseRow(frame, mark.Column) + RulerDrop);
                EXPECT_EQ(mark.Numbered, mark.Hundredths % step == 0);
                if (mark.Numbered) {
                    EXPECT_GE(mark.Column - lastNumbered, RulerLeastSpacing - 1)
                        << Where(size, plate);
                    lastNumbered = mark.Column;
                }
                axis = axis || (mark.Hundredths == 0 && mark.Column == frame.OriginX);
            }
            EXPECT_TRUE(axis) << Where(size, plate);
            // The least step: half of it, or the next smaller of 1, 2, 5, would crowd the numbers.
            const double spacing = step * 50.0 * frame.Zoom() / plate;
            EXPECT_GE(spacing, RulerLeastSpacing) << Where(size, plate);
            std::int64_t digit = step;
            while (digit % 10 == 0) {
                digit /= 10;
            }
            const std::int64_t smaller = digit == 5 ? step * 2 / 5 : step / 2;
            if (smaller > 0) {
                EXPECT_LT(smaller * 50.0 * frame.Zoom() / plate, RulerLeastSpacing)
                    << Where(size, plate);
            }
        }
    }
}

TEST(ScaleRulerTest, NumbersTakeTheDecimalsOfTheirStep) {
    const RulerTexts german{"cm", ","};
    EXPECT_EQ(RulerNumber(0, 100, german), "0");
    EXPECT_EQ(RulerNumber(-1000, 500, german), "-10");
    EXPECT_EQ(RulerNumber(150, 50, german), "1,5");
    EXPECT_EQ(RulerNumber(-5, 5, german), "-0,05");
    EXPECT_EQ(RulerNumber(20, 10, RulerTexts{}), "0.2");
}

// On the picture, each mark's tick is there, in the ruler's colour, under the band and the base
// line; without a scale the fit view is as it always was.
TEST(ScaleRulerTest, ThePictureShowsTheTicksUnderTheBaseLine) {
    const SceneInputs scene;
    for (const Size& size : Sizes) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        PictureStyle plain(DiagramView::Fit);
        const TBitmap without = DrawDiagramPicture(size.Width, size.Height, scene, plain);
        PictureStyle ruled = plain;
        for (const std::int64_t plate : Plates) {
            ruled.Units = {plate};
            const TBitmap with = DrawDiagramPicture(size.Width, size.Height, scene, ruled);
            int ticks = 0;
            for (const RulerMark& mark : RulerMarks(frame, ruled.Units)) {
                // The tick's lowest pixel, clear of the ruler's line; a ray may cross it.
                const int row = mark.Row + 3;
                if (row >= 0 && row < size.Height &&
                    without.PixelAt(mark.Column, row) == PixelFromColor(clWhite)) {
                    EXPECT_EQ(with.PixelAt(mark.Column, row), PixelFromColor(0x333333))
                        << Where(size, plate) << " mark " << mark.Hundredths;
                    ++ticks;
                }
                // The band stands above the base line; nothing of the ruler is on its rows.
                for (int y = 0; y <= std::min(FitBaseRow(frame, mark.Column), size.Height - 1);
                     ++y) {
                    ASSERT_EQ(with.PixelAt(mark.Column, y), without.PixelAt(mark.Column, y))
                        << Where(size, plate) << " column " << mark.Column << " row " << y;
                }
            }
            EXPECT_GE(ticks, 2) << Where(size, plate);
        }
    }
}

// The numbers stand inside the picture, apart from each other and clear of the parts' labels of
// the same fit view, with the unit once, after the last; the long German labels too.
TEST(ScaleRulerTest, NumbersKeepClearOfTheLabelsAndOfEachOther) {
    const LabelTexts german{"Lampe", "Platte", "Schirm", "Kernschatten", "Halbschatten"};
    const SceneInputs scenes[] = {{150, 150, 50}, {300, 5, 100}, {0, 150, 50}, {250, 100, 60}};
    int standing = 0;
    for (const Size& size : Sizes) {
        const FitFrame frame = ComputeFitFrame(size.Width, size.Height);
        for (const std::int64_t plate : Plates) {
            for (const SceneInputs& scene : scenes) {
                for (const LabelTexts& texts : {LabelTexts{}, german}) {
                    const std::vector<PlacedLabel> labels =
                        PlaceLabels(DiagramView::Fit, size.Width, size.Height, scene, texts);
                    const std::vector<RulerNumberBox> numbers =
                        PlaceRulerNumbers(frame, {plate}, RulerTexts{}, labels);
                    const std::string where =
                        Where(size, plate) + " Ds " + std::to_string(scene.Ds());
                    int units = 0;
                    for (std::size_t k = 0; k < numbers.size(); ++k) {
                        const RulerNumberBox& n = numbers[k];
                        EXPECT_GE(n.Left, 0) << where;
                        EXPECT_GE(n.Top, 0) << where;
                        EXPECT_LE(n.Right, size.Width) << where;
                        EXPECT_LE(n.Bottom, size.Height) << where;
                        for (const PlacedLabel& label : labels) {
                            EXPECT_TRUE(n.Right < label.X1 || label.X2 < n.Left ||
                                        n.Bottom < label.Y1 || label.Y2 < n.Top)
                                << where << ": " << n.Text << " on " << label.Text;
                        }
                        if (k > 0) {
                            EXPECT_LT(numbers[k - 1].Right, n.Left) << where;
                        }
                        if (n.Text.ends_with(" cm")) {
                            ++units;
                            EXPECT_EQ(k + 1, numbers.size()) << where;
                        }
                    }
                    EXPECT_EQ(units, numbers.empty() ? 0 : 1) << where;
                    standing += static_cast<int>(numbers.size());
                }
            }
        }
    }
    EXPECT_GT(standing, 400);
}

} // namespace
} // namespace dimmerlin
