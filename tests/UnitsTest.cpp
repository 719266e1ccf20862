#include "DesignedArea.h"
#include "Explanation.h"
#include "PlateScale.h"
#include "PredictionMarks.h"
#include "PredictionWords.h"
#include "ShadowScene.h"
#include "ShownPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace dimmerlin {
namespace {

// hundredths of a cm of `pixels` at a plate of `plate` hundredths, worked in long double and
// rounded half away from zero, apart from the integer arithmetic under test.
std::int64_t Expected(long double pixels, std::int64_t plate) {
    return static_cast<std::int64_t>(std::llround(pixels * plate / 50.0L));
}

TEST(PlateScaleTest, ReadsAPlateWidthOrNothing) {
    struct Row {
        const char* Text;
        std::int64_t Hundredths; // 0: refused
    };
    const Row rows[] = {
        {"5", 500},      {"2.5", 250}, {"0.25", 25}, {"1000", 100000}, {"0.1", 10},
        {"12.05", 1205}, {"007", 700}, {"", 0},      {"0", 0},         {"0.09", 0},
        {"1000.01", 0},  {"-5", 0},    {"5.", 0},    {".5", 0},        {"2,5", 0},
        {"2.555", 0},    {"5cm", 0},   {" 5", 0},    {"1e2", 0},       {"99999999999", 0},
        {"nan", 0},      {"+5", 0},
    };
    for (const Row& row : rows) {
        const std::optional<PlateScale> scale = ReadPlateCentimetres(row.Text);
        if (row.Hundredths == 0) {
            EXPECT_FALSE(scale) << row.Text;
        } else {
            ASSERT_TRUE(scale) << row.Text;
            EXPECT_EQ(scale->PlateHundredths, row.Hundredths) << row.Text;
            EXPECT_EQ(ReadPlateCentimetres(PlateCentimetresText(*scale)), scale) << row.Text;
        }
    }
    EXPECT_EQ(PlateCentimetresText({250}), "2.5");
    EXPECT_EQ(PlateCentimetresText({1205}), "12.05");
    EXPECT_EQ(PlateCentimetresText({500}), "5");
}

TEST(PlateScaleTest, RoundsALengthTheSameWayToEitherSide) {
    const PlateScale plate{500}; // 5 cm: a pixel is 0.1 cm
    EXPECT_EQ(plate.Hundredths(50), 500);
    EXPECT_EQ(plate.Hundredths(1), 10);
    EXPECT_EQ(plate.Hundredths(-1), -10);
    const PlateScale odd{3}; // 0.03 cm: a pixel is 0.0006 cm, and 25 pixels 0.015, a half
    EXPECT_EQ(odd.Hundredths(25), 2);
    EXPECT_EQ(odd.Hundredths(-25), -2);
    EXPECT_EQ(odd.Hundredths(24), 1);
    EXPECT_EQ(plate.Hundredths(ExactWidth{1, 3}), 3); // a third of a pixel, 0.0333 cm
    EXPECT_EQ(plate.Hundredths(ExactWidth{299, 2}), 1495);
}

// The measures in centimetres are the pixel measures times the scale, sentence by sentence, for
// scenes of every case and plates from a tenth of a centimetre to ten metres.
TEST(UnitsTest, MeasuresInCentimetresAreThePixelWidthsTimesTheScale) {
    using enum SentenceId;
    const SceneInputs scenes[] = {{150, 150, 0}, {150, 150, 50}, {100, 50, 10}, {250, 100, 60},
                                  {1, 7, 1},     {0, 150, 50},   {300, 5, 100}, {7, 300, 3}};
    const std::int64_t plates[] = {10, 250, 500, 333, 1205, 100000};
    const std::pair<SentenceId, SentenceId> forms[] = {
        {MeasuresHardShadow, MeasuresHardShadowCm},
        {MeasuresPenumbrasUnderAPixel, MeasuresPenumbrasUnderAPixelCm},
        {MeasuresUmbraAndPenumbras, MeasuresUmbraAndPenumbrasCm},
        {MeasuresPenumbrasMeet, MeasuresPenumbrasMeetCm},
        {MeasuresPenumbrasOverlap, MeasuresPenumbrasOverlapCm},
        {FormulaOverlap, FormulaOverlapCm},
        {FormulaUmbra, FormulaUmbraCm}};
    for (const SceneInputs& scene : scenes) {
        const std::vector<Sentence> pixels = SceneMeasures(scene, DesignedWidth);
        const ExactShadowWidths exact = ExactWidthsOf(scene);
        for (const std::int64_t plate : plates) {
            const std::string where = std::to_string(scene.Ds()) + "/" +
                                      std::to_string(scene.Dl()) + "/" +
                                      std::to_string(scene.W2l()) + " at " + std::to_string(plate);
            const std::vector<Sentence> cm = SceneMeasures(scene, DesignedWidth, {plate});
            ASSERT_EQ(cm.size(), 4U) << where;
            EXPECT_EQ(cm[0], (Sentence{PlateScaleCm, {plate}})) << where;
            for (int line = 0; line < 2; ++line) {
                const Sentence& inPixels = pixels[static_cast<std::size_t>(line)];
                const Sentence& inCm = cm[static_cast<std::size_t>(line) + 1];
                bool paired = false;
                for (const auto& [pixelForm, cmForm] : forms) {
                    paired = paired || (inPixels.Id == pixelForm && inCm.Id == cmForm);
                }
                EXPECT_TRUE(paired) << where << " line " << line;
                for (std::size_t k = 0; k < 3; ++k) {
                    // The drawn widths are whole pixels, the formula's in hundredths of one.
                    const long double px =
                        line == 0 ? inPixels.Numbers[k] : inPixels.Numbers[k] / 100.0L;
                    if (line == 0) {
                        EXPECT_EQ(inCm.Numbers[k], Expected(px, plate)) << where << " " << k;
                    } else {
                        // From the exact width, not from its two decimals.
                        EXPECT_LE(std::abs(inCm.Numbers[k] - Expected(px, plate)), plate / 5000 + 1)
                            << where << " " << k;
                    }
                }
            }
            EXPECT_EQ(cm[3].Id, WhyTheyDiffer) << where;
            // The formula's widths from their exact fractions.
            const Sentence& formula = cm[2];
            const ExactWidth middle = formula.Id == FormulaOverlapCm ? exact.Overlap : exact.Umbra;
            EXPECT_EQ(
                formula.Numbers[0],
                Expected(static_cast<long double>(middle.Numerator) / middle.Denominator, plate))
                << where;
            EXPECT_EQ(formula.Numbers[2],
                      Expected(static_cast<long double>(exact.Shadow.Numerator) /
                                   exact.Shadow.Denominator,
                               plate))
                << where;
        }
    }
}

// The tooltip away from the band, the description and the readout say what the shown picture's
// units say; the sentences of a point, which are in percent, do not change.
TEST(UnitsTest, TheShownPictureSaysItsUnits) {
    using enum SentenceId;
    ShownPicture shown(DesignedWidth, DesignedHeight, SceneInputs());
    EXPECT_EQ(Description(shown).front().Id, MeasuresPenumbrasMeet);
    shown.SetUnits({500});
    EXPECT_EQ(Description(shown), (std::vector<Sentence>{{PlateScaleCm, {500}},
                                                         {MeasuresPenumbrasMeetCm, {1000, 2000}},
                                                         {FormulaUmbraCm, {0, 1000, 2000}},
                                                         {WhyTheyDiffer}}));
    EXPECT_EQ(Readout(shown), Description(shown));
    EXPECT_EQ(ToolTip(shown, 5, 5), Description(shown));
    const ShadowScene scene = ComputeShadowScene(DesignedWidth, SceneInputs());
    const int penumbra = (scene.OuterLeftX + scene.UmbraLeftX) / 2;
    const std::vector<Sentence> column = ToolTip(shown, penumbra, BaseY(penumbra));
    ASSERT_EQ(column.size(), 1U);
    EXPECT_EQ(column[0].Id, ColumnPenumbra);
    shown.SetPredicting(true);
    EXPECT_EQ(Description(shown), (std::vector<Sentence>{{ShadowHidden}}));
    shown.SetUnits({});
    shown.SetPredicting(false);
    EXPECT_EQ(Description(shown).front().Id, MeasuresPenumbrasMeet);
}

// Predict mode's words in pixels and in centimetres: how many marks were right on, within the
// tolerance (3 pixels, or 2 % of the shadow's width where that is more), and for each mark
// right on or the side in words and the length, for marks on, within, just beyond and far from
// their edges, where the umbra's edges or the overlap's are the middle ones; where a mark lies
// from the axis in centimetres only; nothing outside predict mode.
TEST(UnitsTest, PredictModeSaysItsLengthsInCentimetres) {
    using enum SentenceId;
    struct Row {
        SceneInputs Scene;
        std::array<int, 4> Off; // each mark's pixels right of its edge
        std::int64_t Plate;
        bool Overlap;
    };
    // Shadows 200, 190, 474 and 100 pixels wide: tolerances 4, 3, 9 and 3.
    const Row rows[] = {
        {{150, 150, 50}, {0, -80, 60, 4}, 500, false},
        {{100, 50, 10}, {-1, 3, 0, -4}, 250, false},
        {{250, 100, 60}, {9, -10, -9, 100}, 1205, true},
        {{150, 150, 0}, {-7, 7, 3, -3}, 100000, false},
    };
    for (const Row& row : rows) {
        ShownPicture shown(DesignedWidth, DesignedHeight, row.Scene);
        const ShadowScene scene = ComputeShadowScene(DesignedWidth, row.Scene);
        const PredictionTargets targets = TargetsOf(scene);
        Prediction prediction;
        for (std::size_t k = 0; k < 4; ++k) {
            prediction.PlaceNext(targets.Positions[k] + row.Off[k]);
        }
        shown.SetPredicting(true);
        shown.Check();
        // Right on: within 3 pixels, or within 2 % of the whole shadow.
        const int width = targets.Positions[3] - targets.Positions[0];
        const auto rightOn = [width](int off) {
            const int distance = off < 0 ? -off : off;
            return distance <= 3 || 50 * distance <= width;
        };
        int tolerance = 3;
        while (rightOn(tolerance + 1)) {
            ++tolerance;
        }
        const auto count = std::count_if(row.Off.begin(), row.Off.end(), rightOn);
        const SentenceId frame = row.Overlap ? PredictionResultOverlap : PredictionResult;
        std::vector<Sentence> pixels{{frame, {count}}, {ToleranceInPixels, {tolerance}}};
        for (const int off : row.Off) {
            pixels.push_back(rightOn(off) ? Sentence{MarkRightOn}
                             : off < 0    ? Sentence{MarkTooFarLeft, {-off}}
                                          : Sentence{MarkTooFarRight, {off}});
        }
        EXPECT_EQ(PredictionSaid(shown, prediction), pixels) << "in pixels, " << row.Plate;
        shown.SetUnits({row.Plate});
        std::vector<Sentence> expected{{frame, {count}},
                                       {ToleranceCm, {Expected(tolerance, row.Plate)}}};
        for (const int off : row.Off) {
            const std::int64_t hundredths = Expected(off < 0 ? -off : off, row.Plate);
            expected.push_back(rightOn(off) ? Sentence{MarkRightOn}
                               : off < 0    ? Sentence{MarkTooFarLeftCm, {hundredths}}
                                            : Sentence{MarkTooFarRightCm, {hundredths}});
        }
        EXPECT_EQ(PredictionSaid(shown, prediction), expected) << row.Plate;
        // Before the check: where the selected mark lies from the axis.
        shown.Again();
        for (int mark = 0; mark < 4; ++mark) {
            prediction.Select(mark);
            const int position = *prediction.Mark(mark);
            const std::int64_t hundredths =
                Expected(position < 0 ? -position : position, row.Plate);
            const Sentence place = position == 0 ? Sentence{MarkOnTheAxis, {mark + 1}}
                                   : position < 0
                                       ? Sentence{MarkLeftOfAxisCm, {mark + 1, hundredths}}
                                       : Sentence{MarkRightOfAxisCm, {mark + 1, hundredths}};
            EXPECT_EQ(PredictionSaid(shown, prediction), (std::vector<Sentence>{place}))
                << row.Plate << " mark " << mark;
        }
        shown.SetPredicting(false);
        EXPECT_TRUE(PredictionSaid(shown, prediction).empty()) << "outside predict mode";
    }
    // No mark placed yet: nothing to say of one.
    ShownPicture shown(DesignedWidth, DesignedHeight, SceneInputs());
    shown.SetUnits({500});
    shown.SetPredicting(true);
    EXPECT_TRUE(PredictionSaid(shown, Prediction()).empty());
}

// After a check each mark's box gives its offset in centimetres at a plate's scale, with the
// language's decimal sign, and in pixels as before.
TEST(UnitsTest, MarksBoxesGiveTheirOffsetsInCentimetres) {
    const SceneInputs inputs; // edges at -100, 0, 0 and 100 pixels
    const ShadowScene scene = ComputeShadowScene(DesignedWidth, inputs);
    Prediction prediction;
    for (const int position : {-100, -80, 3, 140}) {
        prediction.PlaceNext(position);
    }
    const PredictionResult result = CheckPrediction(prediction, TargetsOf(scene));
    const auto texts = [&](const PlateScale& units, const std::string& sign) {
        std::vector<std::string> said;
        for (const MarkLabelBox& box :
             PlaceMarkLabels(DesignedWidth, scene, prediction, result, units, sign)) {
            said.push_back(box.Text);
        }
        std::sort(said.begin(), said.end());
        return said;
    };
    EXPECT_EQ(texts({}, ","), (std::vector<std::string>{"1: 0", "2: -80", "3: +3", "4: +40"}));
    EXPECT_EQ(texts({500}, ","),
              (std::vector<std::string>{"1: 0,00", "2: -8,00", "3: +0,30", "4: +4,00"}));
    EXPECT_EQ(texts({250}, "."),
              (std::vector<std::string>{"1: 0.00", "2: -4.00", "3: +0.15", "4: +2.00"}));
}

} // namespace
} // namespace dimmerlin
