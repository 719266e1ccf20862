// Every word dimmerlin-render draws, in the language --lang names: the options are parsed as the
// tool parses them and the SVG is written through the tool's own path, so a product that is not
// handed the language's texts draws English and shows here.

#include "PictureFiles.h"
#include "RenderOptions.h"
#include "ShadowReport.h"
#include "SvgDiagram.h"
#include "SweepPlot.h"
#include "ToolLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {
namespace {

RenderOptions Parsed(std::vector<std::string_view> arguments) {
    const ParsedRenderOptions parsed = ParseRenderOptions(arguments);
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    return parsed.Options.value_or(RenderOptions());
}

// The SVG the tool writes for the options, a plot or a picture.
std::string Svg(const RenderOptions& options) {
    StringSink sink;
    if (options.Product == RenderProduct::SweepPlot) {
        const std::vector<MeasuredScene> scenes = MeasureSweep(options);
        WritePaintedSvg(sink, options.Width, options.Height, [&](Canvas& canvas) {
            PaintSweepPlot(canvas, scenes, options.Sweep->Input, options.Language.Plot);
        });
    } else if (options.Eclipse) {
        WriteEclipsePictureFile(options, sink);
    } else {
        WritePictureFile(options, sink);
    }
    return sink.Bytes;
}

bool Draws(const std::string& svg, const std::string& text) {
    return svg.find(">" + text + "<") != std::string::npos;
}

struct Product {
    std::vector<std::string_view> Arguments;
    // The words it must draw, read from a language.
    std::vector<std::string> (*Words)(const ToolLanguage&);
};

const Product Products[] = {
    {{"--labels", "--preset", "umbra", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> {
         return {l.Labels.Lamp, l.Labels.Plate, l.Labels.Screen, l.Labels.Umbra, l.Labels.Penumbra};
     }},
    {{"--profile", "--preset", "umbra", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> { return {l.Profile.Title}; }},
    {{"--fit", "--plate-cm", "5", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> { return {"20 " + l.Ruler.Unit}; }},
    {{"--sweep", "ds=0:300:10", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> {
         return {l.Plot.AxisTitles[0], l.Plot.Shadow, l.Plot.Penumbra, l.Plot.Umbra};
     }},
    {{"--sweep", "w2l=0:100:10", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> { return {l.Plot.AxisTitles[2]}; }},
    {{"--eclipse", "-o", "x.svg"},
     [](const ToolLanguage& l) -> std::vector<std::string> {
         return {l.Eclipse.Sun, l.Eclipse.Moon, l.Eclipse.Earth, l.Eclipse.NotToScale,
                 l.Eclipse.FromMiddle};
     }},
};

TEST(ToolWordsTest, EveryProductDrawsTheLanguagesWords) {
    const ToolLanguage english = *ToolLanguageNamed("en");
    for (const char* code : {"en", "de", "fr", "es"}) {
        const ToolLanguage language = *ToolLanguageNamed(code);
        for (const Product& product : Products) {
            std::vector<std::string_view> arguments = product.Arguments;
            arguments.insert(arguments.end(), {"--lang", code});
            SCOPED_TRACE(std::string(code) + " " + std::string(arguments.front()));
            const std::string svg = Svg(Parsed(arguments));
            const std::vector<std::string> words = product.Words(language);
            const std::vector<std::string> englishWords = product.Words(english);
            for (std::size_t index = 0; index < words.size(); ++index) {
                EXPECT_TRUE(Draws(svg, words[index])) << words[index];
                if (englishWords[index] != words[index]) {
                    EXPECT_FALSE(Draws(svg, englishWords[index])) << englishWords[index];
                }
            }
        }
    }
}

// The title names the fixed inputs as the bars do, in the language's words and numbers.
TEST(ToolWordsTest, ThePlotsTitleNamesTheFixedInputsInWords) {
    const std::string svg = Svg(Parsed({"--sweep", "dl=5:300:5", "--ds", "120", "--w2l", "40",
                                        "--lang", "de", "--size", "1200x500", "-o", "x.svg"}));
    EXPECT_TRUE(Draws(
        svg, "Schattenbreiten in Pixel (Platte bis Schirm: 120 px, Halbe Lampenbreite: 40 px)"))
        << svg.substr(0, 2000);
    EXPECT_TRUE(Draws(svg, ToolLanguageNamed("de")->Plot.AxisTitles[1]));
}

// At the smallest plot the title in words takes two lines, and a number keeps its unit.
TEST(ToolWordsTest, ANarrowPlotsTitleTakesTwoLines) {
    const std::string svg =
        Svg(Parsed({"--sweep", "ds=0:300:10", "--lang", "de", "--size", "320x200", "-o", "x.svg"}));
    EXPECT_TRUE(Draws(svg, "Schattenbreiten in Pixel (Lampe bis Platte:"));
    EXPECT_TRUE(Draws(svg, "150 px, Halbe Lampenbreite: 50 px)"));
}

} // namespace
} // namespace dimmerlin
