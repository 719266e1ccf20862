// The tool's eclipse: its options, parsed in the process, and its report at a table of
// distances against figures computed independently in exact arithmetic.

#include "EclipseReport.h"
#include "RenderOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {
namespace {

// Compares the whole report at the default distances character for character, so the key order,
// two-space indent, fixed two decimals for the measures, bare integers for the distances and the
// newline after the closing brace are all held.
TEST(EclipseReport, WritesTheNumbersAtTheStartValues) {
    EXPECT_EQ(EclipseReportJson(EclipseInputs()), R"({
  "moon_km": 384400,
  "sun_km": 149600000,
  "eclipse": "annular",
  "umbra_length_km": 373575.15,
  "umbra_diameter_km": 0.00,
  "antumbra_diameter_km": 41.43,
  "penumbra_diameter_km": 7008.63,
  "sun_angular_diameter_arcmin": 31.97,
  "moon_angular_diameter_arcmin": 31.60
}
)");
}

// The mean, the last total and the first annular step at one astronomical unit, the widest
// umbra of history's closest perigee, and the four pairs of extremes.
TEST(EclipseReport, FollowsTheSimilarTrianglesAtATableOfDistances) {
    // Each expected value is kept as the exact text the report prints, so the rounding to two
    // decimals is checked as a string rather than within a tolerance.
    struct Row {
        int Moon, Sun;
        const char *Kind, *UmbraLength, *Umbra, *Antumbra, *Penumbra, *SunArcmin, *MoonArcmin;
    };
    // Worked case: 379900 km against 149600000 km gives a 0.53 km umbra and a total eclipse, while
    // 380000 km, one 100 km step farther, gives a 0.40 km antumbra and an annular one; the kind
    // flips between these adjacent steps.
    const Row rows[] = {
        {384400, 149600000, "annular", "373575.15", "0.00", "41.43", "7008.63", "31.97", "31.60"},
        {379900, 149600000, "total", "373586.42", "0.53", "0.00", "6966.46", "31.97", "31.98"},
        {380000, 149600000, "annular", "373586.17", "0.00", "0.40", "6967.40", "31.97", "31.97"},
        {356700, 152100000, "total", "379903.48", "270.50", "0.00", "6695.14", "31.45", "34.10"},
        {356400, 147000000, "total", "367135.91", "161.91", "0.00", "6804.28", "32.54", "34.13"},
        {406700, 152200000, "annular", "380028.66", "0.00", "185.62", "7153.54", "31.43", "29.84"},
        {356400, 152200000, "total", "380154.59", "275.36", "0.00", "6690.26", "31.43", "34.13"},
        {406700, 147000000, "annular", "367009.98", "0.00", "315.46", "7284.04", "32.54", "29.84"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.Moon << " " << row.Sun);
        const std::string json = EclipseReportJson(EclipseInputs(row.Moon, row.Sun));
        // The kind is wrapped in quotes because the report writes it as a JSON string, while every
        // number stands bare.
        const std::pair<const char*, std::string> fields[] = {
            {"moon_km", std::to_string(row.Moon)},
            {"sun_km", std::to_string(row.Sun)},
            {"eclipse", std::string("\"") + row.Kind + "\""},
            {"umbra_length_km", row.UmbraLength},
            {"umbra_diameter_km", row.Umbra},
            {"antumbra_diameter_km", row.Antumbra},
            {"penumbra_diameter_km", row.Penumbra},
            {"sun_angular_diameter_arcmin", row.SunArcmin},
            {"moon_angular_diameter_arcmin", row.MoonArcmin},
        };
        for (const auto& [name, value] : fields) {
            // The whole value, up to the comma or the line's end.
            const std::string line = std::string("\"") + name + "\": " + value;
            // Requiring ",\n" or "\n}" after the value stops a prefix from matching: an expected
            // "0.5" would otherwise be found inside "0.53". Only the last field is followed by the
            // closing brace.
            const bool found = json.find(line + ",\n") != std::string::npos ||
                               json.find(line + "\n}") != std::string::npos;
            EXPECT_TRUE(found) << line << "\n" << json;
        }
    }
}

// Options may come in any order, a value may follow as the next argument or after "=", and
// "--moon-km" and "--sun-km" are taken as "--moon" and "--sun".
TEST(EclipseOptions, TakeTheDistancesInKilometres) {
    struct Accepted {
        std::vector<std::string_view> Arguments;
        EclipseInputs Eclipse;
    };
    // The first case gives no distances, so the eclipse keeps the start values of 384400 and
    // 149600000 km.
    const Accepted cases[] = {
        {{"--eclipse", "--report"}, EclipseInputs()},
        {{"--eclipse", "--moon", "356400", "--sun=152200000", "--report"},
         EclipseInputs(356400, 152200000)},
        {{"--report", "--moon-km=406700", "--sun-km", "147000000", "--eclipse"},
         EclipseInputs(406700, 147000000)},
    };
    for (const Accepted& c : cases) {
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        // An assertion rather than an expectation, because the following lines dereference
        // Options, which is empty when parsing fails; the parser's error is printed then.
        ASSERT_TRUE(parsed.Options) << parsed.Error;
        EXPECT_EQ(parsed.Options->Product, RenderProduct::Report);
        EXPECT_EQ(parsed.Options->Eclipse, c.Eclipse);
    }
    struct Picture {
        std::vector<std::string_view> Arguments;
        PictureFileFormat Format;
    };
    // The format follows the output name's extension; "-" as the name still yields PNG, and
    // "--size" is accepted for a picture though refused for a report.
    const Picture pictures[] = {
        {{"--eclipse", "-o", "eclipse.png"}, PictureFileFormat::Png},
        {{"--eclipse", "--scale", "3", "-o", "-"}, PictureFileFormat::Png},
        {{"--eclipse", "--size", "1200x500", "-o", "eclipse.svg"}, PictureFileFormat::Svg},
    };
    for (const Picture& c : pictures) {
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        ASSERT_TRUE(parsed.Options) << parsed.Error;
        EXPECT_EQ(parsed.Options->Product, RenderProduct::Picture);
        EXPECT_EQ(parsed.Options->Format, c.Format);
        // Even with no distances given, a picture run carries eclipse inputs.
        EXPECT_TRUE(parsed.Options->Eclipse);
    }
    const std::vector<std::string_view> scene = {"--report"};
    // Without "--eclipse" the options hold no eclipse; Options is dereferenced unchecked here, so
    // this parse must succeed.
    EXPECT_EQ(ParseRenderOptions(scene).Options->Eclipse, std::nullopt);
}

TEST(EclipseOptions, RefuseWithOneLineThatNamesTheProblem) {
    // The range messages quote the argument as typed, so a decimal, an exponent, a negative sign,
    // an empty string or a number too large for an int is echoed back rather than a parsed value.
    const std::string moonRange =
        "--moon takes a whole number of kilometres from 356400 to 406700 in steps of 100, not '";
    const std::string sunRange = "--sun takes a whole number of kilometres from 147000000 to "
                                 "152200000 in steps of 100000, not '";
    // Each case must fail with exactly one line: a distance off its range or step, a distance
    // without "--eclipse", an option of the classroom scene, one with no meaning for the eclipse,
    // an extension wrong for the product, one option given under both its spellings, or a value on
    // a flag.
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--eclipse", "--moon", "356300", "--report"}, moonRange + "356300'"},
        {{"--eclipse", "--moon", "406800", "--report"}, moonRange + "406800'"},
        {{"--eclipse", "--moon", "356749", "--report"}, moonRange + "356749'"},
        {{"--eclipse", "--moon", "384400.0", "--report"}, moonRange + "384400.0'"},
        {{"--eclipse", "--moon", "3.844e5", "--report"}, moonRange + "3.844e5'"},
        {{"--eclipse", "--moon-km", "-384400", "--report"}, moonRange + "-384400'"},
        {{"--eclipse", "--sun", "152098155", "--report"}, sunRange + "152098155'"},
        {{"--eclipse", "--sun", "99999999999", "--report"}, sunRange + "99999999999'"},
        {{"--eclipse", "--sun", "", "--report"}, sunRange + "'"},
        {{"--moon", "384400", "--report"}, "--moon sets a distance of the eclipse; add --eclipse"},
        {{"--sun-km", "149600000", "--report"},
         "--sun sets a distance of the eclipse; add --eclipse"},
        {{"--eclipse", "--ds", "10", "--report"},
         "--ds sets the classroom's scene; the eclipse's distances are --moon and --sun"},
        {{"--eclipse", "--lamp", "disc", "--report"},
         "--lamp sets the classroom's scene; the eclipse's distances are --moon and --sun"},
        {{"--eclipse", "--sweep", "ds=0:10:1"},
         "--sweep has no meaning for --eclipse; leave it out"},
        {{"--eclipse", "--profile"}, "--profile has no meaning for --eclipse; leave it out"},
        {{"--eclipse", "--fit", "-o", "x.png"}, "--fit has no meaning for --eclipse; leave it out"},
        {{"--eclipse", "--labels", "-o", "x.png"},
         "the eclipse's picture always names its parts; leave out --labels"},
        {{"--eclipse", "--animate", "ds=0:10:5", "-o", "x.gif"},
         "--animate has no meaning for --eclipse; leave it out"},
        {{"--eclipse", "--scale", "2", "-o", "x.svg"},
         "--scale has no meaning for an SVG picture, which scales by itself"},
        {{"--eclipse", "-o", "x.csv"},
         "the diagram is a picture, not a CSV table; give a name ending in .png, .gif or .svg"},
        {{"--eclipse", "--report", "--labels"},
         "--fit and --labels change only the diagram's picture; leave them out of --report"},
        {{"--eclipse", "--report", "--size", "10x10"},
         "--size sizes a picture or a plot; leave it out of --report, whose measures do not "
         "depend on it"},
        {{"--eclipse", "--report", "-o", "x.csv"},
         "--report writes JSON, not a CSV table; give a name ending in .json"},
        {{"--eclipse", "--moon", "384400", "--moon-km", "384500", "--report"},
         "--moon is given more than once; give each option once"},
        {{"--eclipse=yes", "--report"}, "--eclipse takes no value, not 'yes'"},
    };
    // Both the empty Options and the exact text are checked, so a refusal with a different message
    // fails too.
    for (const auto& [arguments, message] : cases) {
        const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
        EXPECT_FALSE(parsed.Options) << message;
        EXPECT_EQ(parsed.Error, message);
    }
}

} // namespace
} // namespace dimmerlin
