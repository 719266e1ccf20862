// What the tool's help says a GIF does to the colours of a picture, held against the pictures
// that have the most colours: the help once promised that at most two greys move, which is
// true of the diagram alone but not with the graph or the labels.

#include "DiagramPicture.h"
#include "GifPalette.h"
#include "RenderOptions.h"
#include "RenderUsage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace dimmerlin {
namespace {

// The help with every run of spaces and line breaks as one space.
std::string HelpInOneLine() {
    std::istringstream words(RenderUsage());
    std::string line, word;
    while (words >> word) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

int GreyLevelOf(Pixel pixel) {
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    const int green = static_cast<int>((pixel >> 8) & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    return red == green && green == blue ? red : -1;
}

TEST(GifColoursTest, TheHelpSaysHowManyGreysMoveAndTheyMoveNoFurther) {
    const std::string help = HelpInOneLine();
    EXPECT_NE(help.find("at most 2 for the diagram, 3 with the graph, about 50 with the labels"),
              std::string::npos)
        << help;
    struct Case {
        const char* Label;
        SceneInputs Scene; // among those with the most colours in a search of the inputs' ranges
        bool Labels;
        bool Profile;
        std::size_t MostMoved; // as the help says
    };
    const Case cases[] = {
        {"the diagram", SceneInputs(30, 5, 25), false, false, 2},
        {"with the graph", SceneInputs(20, 5, 30), false, true, 3},
        {"with the labels", SceneInputs(38, 5, 22), true, false, 50},
        {"with the labels and the graph", SceneInputs(38, 5, 22), true, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        PictureStyle style(DiagramView::Designed, c.Labels);
        style.Profile = c.Profile;
        const std::vector<ColourCount> counts =
            CountColours(DrawDiagramPicture(725, 618, c.Scene, style));
        // Each picture has more colours than a GIF holds, so that some greys must move.
        EXPECT_GT(counts.size(), 256u);
        const GifPalette palette = ChooseGifPalette(counts);
        ASSERT_LE(palette.Colours.size(), 256u);
        std::size_t moved = 0;
        for (const ColourCount& entry : counts) {
            const Pixel stored = palette.Colours.at(palette.IndexOf.at(entry.Colour));
            if (stored == entry.Colour) {
                continue;
            }
            ++moved;
            const int level = GreyLevelOf(entry.Colour);
            EXPECT_TRUE(level > 0 && level < 255) << std::hex << entry.Colour;
            EXPECT_EQ(std::abs(GreyLevelOf(stored) - level), 1) << std::hex << entry.Colour;
        }
        EXPECT_EQ(moved, counts.size() - 256);
        EXPECT_LE(moved, c.MostMoved);
    }
}

} // namespace
} // namespace dimmerlin
