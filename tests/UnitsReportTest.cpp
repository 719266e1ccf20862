/*
 * Checks output in centimetres. --plate-cm is parsed into a PlateScale counted in hundredths of a
 * centimetre, and ReportJson, SweepCsv and ProfileCsv then append centimetre fields or columns
 * after their unchanged pixel ones. Each expected value is recomputed here as pixels times plate
 * hundredths over fifty, in long double, rounded half away from zero. It is printed through Cm as
 * a signed number with two decimals.
 */
#include "ProfileTable.h"
#include "RenderOptions.h"
#include "ShadowReport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

ParsedRenderOptions Parse(std::vector<std::string_view> arguments) {
    return ParseRenderOptions(arguments);
}

// Formats a signed count of hundredths as a sign, when negative, followed by TwoDecimals of the
// magnitude. For example, 3500 is printed as 35.00 and -3500 as -35.00.
std::string Cm(std::int64_t hundredths) {
    std::string text = hundredths < 0 ? "-" : "";
    return text.append(TwoDecimals(hundredths < 0 ? -hundredths : hundredths));
}

// 2.5 is read as 250 hundredths. Zero, negatives, a decimal comma, text, an empty value, and
// values such as 1000.5 and 0.001 are each refused. Each refusal gives a one-line error naming
// --plate-cm, and --plate-cm is refused together with --eclipse.
TEST(UnitsReportTest, PlateCmIsReadOrRefusedInOneLine) {
    const ParsedRenderOptions given = Parse({"--report", "--plate-cm", "2.5"});
    ASSERT_TRUE(given.Options) << given.Error;
    EXPECT_EQ(given.Options->Units, PlateScale{250});
    const ParsedRenderOptions absent = Parse({"--report"});
    ASSERT_TRUE(absent.Options);
    EXPECT_FALSE(absent.Options->Units.InCentimetres());
    for (const std::string_view bad : {"0", "-3", "2,5", "abc", "1000.5", "0.001", ""}) {
        const ParsedRenderOptions refused = Parse({"--report", "--plate-cm", bad});
        EXPECT_FALSE(refused.Options) << bad;
        EXPECT_EQ(refused.Error.find('\n'), std::string::npos) << bad;
        EXPECT_NE(refused.Error.find("--plate-cm"), std::string::npos) << bad;
    }
    EXPECT_FALSE(Parse({"--eclipse", "--report", "--plate-cm", "5"}).Options);
}

// The report keeps its pixel fields as they were, and adds each width in centimetres: the
// pixel width times the plate's fiftieth.
TEST(UnitsReportTest, TheReportAddsEveryWidthInCentimetres) {
    struct Row {
        SceneInputs Scene;
        std::int64_t Plate;
    };
    const Row rows[] = {{{150, 150, 50}, 500},
                        {{250, 100, 60}, 250},
                        {{100, 50, 10}, 1205},
                        {{0, 150, 50}, 10},
                        {{1, 7, 1}, 100000}};
    for (const Row& row : rows) {
        const MeasuredScene scene = MeasureScene(row.Scene);
        const std::string pixels = ReportJson(scene);
        // The same scene reported with a plate of row.Plate hundredths.
        const std::string cm = ReportJson(scene, {row.Plate});
        // The pixel report up to its last field, then a comma and the new fields.
        ASSERT_EQ(cm.substr(0, pixels.size() - 3), pixels.substr(0, pixels.size() - 3));
        const ShadowMeasures& m = scene.Measures;
        // For example, ds 150 on a plate of 500 gives 150 × 500 / 50 = 1500 hundredths, printed
        // 15.00. Exact widths pass their fraction's numerator and denominator, so they are divided
        // only once.
        const auto scaled = [&](std::int64_t numerator, std::int64_t denominator) {
            // Round half away from zero of numerator * plate / (50 denominator), worked apart.
            const long double value =
                static_cast<long double>(numerator) * row.Plate / (50.0L * denominator);
            return Cm(std::llround(value));
        };
        std::string expected = pixels.substr(0, pixels.size() - 3) + ",\n";
        const std::array<std::pair<const char*, std::string>, 13> fields{{
            {"plate_cm", TwoDecimals(row.Plate)},
            {"ds_cm", scaled(row.Scene.Ds(), 1)},
            {"dl_cm", scaled(row.Scene.Dl(), 1)},
            {"w2l_cm", scaled(row.Scene.W2l(), 1)},
            {"umbra_width_cm", scaled(m.UmbraWidth, 1)},
            {"penumbra_width_cm", scaled(m.PenumbraWidth, 1)},
            {"shadow_width_cm", scaled(m.ShadowWidth, 1)},
            {"overlap_width_cm", scaled(m.OverlapWidth, 1)},
            {"shadow_height_cm", scaled(m.ShadowHeight, 1)},
            {"umbra_width_exact_cm",
             scaled(scene.Exact.Umbra.Numerator, scene.Exact.Umbra.Denominator)},
            {"penumbra_width_exact_cm",
             scaled(scene.Exact.Penumbra.Numerator, scene.Exact.Penumbra.Denominator)},
            {"shadow_width_exact_cm",
             scaled(scene.Exact.Shadow.Numerator, scene.Exact.Shadow.Denominator)},
            {"overlap_width_exact_cm",
             scaled(scene.Exact.Overlap.Numerator, scene.Exact.Overlap.Denominator)},
        }};
        for (std::size_t k = 0; k < fields.size(); ++k) {
            expected += std::string("  \"") + fields[k].first + "\": " + fields[k].second +
                        (k + 1 < fields.size() ? ",\n" : "\n");
        }
        EXPECT_EQ(cm, expected + "}\n") << row.Scene.Ds();
    }
}

TEST(UnitsReportTest, SweepAndProfileTablesAddCentimetreColumns) {
    // ds=0:300:150 gives three scenes, for ds 0, 150 and 300, so the fourth line of each table,
    // after the header, is the ds 300 row.
    const ParsedRenderOptions parsed = Parse({"--sweep", "ds=0:300:150", "--plate-cm", "5"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    const std::vector<MeasuredScene> scenes = MeasureSweep(*parsed.Options);
    const std::string pixels = SweepCsv(scenes);
    std::istringstream plain(pixels), inCm(SweepCsv(scenes, {500}));
    std::string plainLine, cmLine;
    std::getline(plain, plainLine);
    std::getline(inCm, cmLine);
    EXPECT_EQ(cmLine,
              plainLine +
                  ",ds cm,dl cm,w2l cm,umbra width cm,penumbra width cm,shadow width cm,overlap "
                  "width cm,shadow height cm,umbra width exact cm,penumbra "
                  "width exact cm,shadow width exact cm,overlap width exact cm");
    // Ds 300: overlap 50 px, penumbras 200, shadow 350, height 75; 0.1 cm a pixel.
    std::getline(plain, plainLine);
    std::getline(inCm, cmLine);
    std::getline(plain, plainLine);
    std::getline(inCm, cmLine);
    std::getline(plain, plainLine);
    std::getline(inCm, cmLine);
    EXPECT_EQ(cmLine,
              plainLine + ",30.00,15.00,5.00,0.00,20.00,35.00,5.00,7.50,0.00,20.00,35.00,5.00");

    // Profile of the default scene across 725 columns. A plate of 250 hundredths makes each pixel
    // 5 hundredths, so x_cm is expected to equal Cm(5 × X), read as the last field of each line.
    const std::vector<ProfileColumn> profile = ShadowProfile(725, SceneInputs());
    std::istringstream table(ProfileCsv(profile, LampKind::Strip(), {250}));
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line, "column,x,zone,seen_percent,x_cm");
    for (const ProfileColumn& column : profile) {
        std::getline(table, line);
        const std::string x = line.substr(line.rfind(',') + 1);
        // 0.05 cm a pixel.
        EXPECT_EQ(x, Cm(5 * column.X)) << column.Column;
    }
    // With an Rgb lamp a colour column is added before x_cm, and x_cm stays last.
    std::istringstream colours(ProfileCsv(profile, LampKind::Rgb(), {250}));
    std::getline(colours, line);
    EXPECT_EQ(line, "column,x,zone,seen_percent,colour,x_cm");
}

} // namespace
} // namespace dimmerlin
