#include "ProfileGraph.h"

#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "ShadowProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace dimmerlin {
namespace {

struct GraphCase {
    const char* Name;
    int Width, Height, Ds, Dl, W2l;
    int Crossings; // how often the part seen crosses 50 % along the picture
};

// The graph's 50 % point lies on the column where the part seen crosses 50 %, as the profile's
// table gives it: every crossing has the curve on the 50 % row in one of its two columns, and
// the curve meets that row nowhere else but within a percent of 50.
TEST(ProfileGraphTest, HalfSeenLiesWhereTheProfileCrossesHalf) {
    const GraphCase cases[] = {
        {"start values", 725, 618, 150, 150, 50, 2},
        {"penumbras overlap", 725, 618, 250, 100, 60, 2},
        {"narrow penumbras", 725, 618, 100, 50, 10, 2},
        {"point lamp", 725, 618, 150, 150, 0, 2},
        // The overlap keeps 72 % of the lamp in sight: the curve never comes down to 50 %.
        {"wide overlap", 1200, 400, 300, 40, 100, 0},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PictureStyle style;
        style.Profile = true;
        const TBitmap picture =
            DrawDiagramPicture(c.Width, c.Height, SceneInputs(c.Ds, c.Dl, c.W2l), style);
        const ProfileGraphLayout layout = LayoutProfileGraph(c.Height);
        const int halfRow = ProfileGraphRow(layout, {1, 2});
        ASSERT_EQ(layout.NoneRow - halfRow, (layout.NoneRow - layout.FullRow) / 2);
        const auto onHalfRow = [&](int column) {
            return picture.PixelAt(column, halfRow) == PixelFromColor(ProfileCurveColor);
        };

        const std::vector<ProfileColumn> profile =
            ShadowProfile(c.Width, SceneInputs(c.Ds, c.Dl, c.W2l));
        const auto percent = [&](int column) {
            return SeenHundredthsOfPercent(profile[static_cast<std::size_t>(column)].Seen);
        };
        std::vector<bool> nearCrossing(static_cast<std::size_t>(c.Width));
        int crossings = 0;
        for (int column = 0; column + 1 < c.Width; ++column) {
            if ((percent(column) >= 5000) != (percent(column + 1) >= 5000)) {
                ++crossings;
                EXPECT_TRUE(onHalfRow(column) || onHalfRow(column + 1))
                    << "no curve at the crossing between " << column << " and " << column + 1;
                nearCrossing[static_cast<std::size_t>(column)] = true;
                nearCrossing[static_cast<std::size_t>(column + 1)] = true;
            }
        }
        EXPECT_EQ(crossings, c.Crossings);
        for (int column = 0; column < c.Width; ++column) {
            if (onHalfRow(column) && !nearCrossing[static_cast<std::size_t>(column)]) {
                EXPECT_NEAR(percent(column), 5000, 100) << "curve on the 50 % row at " << column;
            }
        }
    }
}

TEST(ProfileGraphTest, LeavesTheDiagramAboveTheStripAsItIs) {
    PictureStyle style;
    style.Profile = true;
    const TBitmap withGraph = DrawDiagramPicture(725, 618, SceneInputs(150, 150, 50), style);
    const TBitmap diagram = DrawShadowDiagram(725, 618, 150, 150, 50);
    const ProfileGraphLayout layout = LayoutProfileGraph(618);
    EXPECT_EQ(layout.Top, 482);
    EXPECT_EQ(layout.NoneRow - layout.FullRow, 100);
    EXPECT_TRUE(layout.Words);
    for (int y = 0; y < 618; ++y) {
        for (int x = 0; x < 725; ++x) {
            if (y < layout.Top) {
                ASSERT_EQ(withGraph.PixelAt(x, y), diagram.PixelAt(x, y)) << x << "," << y;
            }
        }
    }
    // The four edges are marked by dashes in the rays' red, on the band's edge columns.
    for (const int edge : {362, 462, 562}) {
        EXPECT_EQ(withGraph.PixelAt(edge, layout.FullRow - 1), PixelFromColor(clRed)) << edge;
    }
}

// The labels and the graph together: a label the graph would cover finds its place above it.
// Here only the lamp is named, which often lies just above the graph's strip (and does at the
// start values), so the lamp's name alone makes the difference between the two pictures.
TEST(ProfileGraphTest, LabelsStayInSightAboveTheGraph) {
    struct Scene {
        int Ds, Dl, W2l;
    };
    for (const Scene scene : {Scene{150, 150, 50}, Scene{300, 5, 100}, Scene{50, 300, 100}}) {
        SCOPED_TRACE(::testing::Message() << scene.Ds << " " << scene.Dl << " " << scene.W2l);
        const SceneInputs inputs(scene.Ds, scene.Dl, scene.W2l);
        PictureStyle graphOnly;
        graphOnly.Profile = true;
        PictureStyle named(DiagramView::Designed, true, LabelTexts{"Lamp", "", "", "", ""});
        named.Profile = true;
        const TBitmap plain = DrawDiagramPicture(725, 618, inputs, graphOnly);
        const TBitmap labelled = DrawDiagramPicture(725, 618, inputs, named);
        const int graphTop = LayoutProfileGraph(618).Top;
        int changed = 0;
        for (int y = 0; y < 618; ++y) {
            for (int x = 0; x < 725; ++x) {
                if (plain.PixelAt(x, y) != labelled.PixelAt(x, y)) {
                    ++changed;
                    ASSERT_LT(y, graphTop) << x << "," << y;
                }
            }
        }
        EXPECT_GT(changed, 0) << "the lamp is not named in sight";
    }
}

// Every word of the graph is wholly inside the picture, clear of the grid lines and of the
// other lines of words, at every height that has words, and is painted inside its line: the
// marks' grey and the words' black appear nowhere else in the strip.
TEST(ProfileGraphTest, EveryWordIsWhollyInsideThePicture) {
    const int lineHeight = Canvas::TextHeight();
    PictureStyle style;
    style.Profile = true;
    for (int height = 200; height <= 3000; ++height) {
        const ProfileGraphLayout layout = LayoutProfileGraph(height);
        if (!layout.Words) {
            continue;
        }
        SCOPED_TRACE(height);
        const int halfRow = (layout.FullRow + layout.NoneRow + 1) / 2;
        const int gridRows[] = {layout.FullRow, halfRow, layout.NoneRow};
        std::vector<std::pair<int, int>> lines{{layout.WordsRow, layout.WordsRow + lineHeight}};
        for (const int top : layout.MarkRows) {
            lines.emplace_back(top, top + lineHeight);
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto [first, end] = lines[k];
            EXPECT_GT(first, layout.Top) << "line " << k;
            EXPECT_LT(end, height) << "line " << k << " reaches the picture's last row";
            for (const int grid : gridRows) {
                EXPECT_FALSE(first <= grid && grid < end) << "line " << k << " crosses " << grid;
            }
            for (std::size_t other = 0; other < k; ++other) {
                EXPECT_TRUE(end <= lines[other].first || lines[other].second <= first)
                    << "lines " << other << " and " << k;
            }
        }
        // The layout's rows at every height; the pixels up to a window's height and then at a
        // sample.
        if (height > 700 && height % 97 != 0) {
            continue;
        }
        const TBitmap picture = DrawDiagramPicture(725, height, SceneInputs(150, 150, 50), style);
        for (int y = layout.Top + 1; y < height; ++y) {
            const bool inLine = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
                return line.first <= y && y < line.second;
            });
            for (int x = 0; x < 60 && !inLine; ++x) {
                const Pixel pixel = picture.PixelAt(x, y);
                const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF,
                          blue = pixel & 0xFF;
                // Grey or black, as only words are in the strip's left columns.
                ASSERT_FALSE(red == green && green == blue && red < 0xD0) << x << "," << y;
            }
        }
    }
}

TEST(ProfileGraphTest, LowPicturesKeepTheBandsHalf) {
    for (const int height : {1, 2, 7, 16, 100, 271, 272, 5000}) {
        const ProfileGraphLayout layout = LayoutProfileGraph(height);
        SCOPED_TRACE(height);
        EXPECT_GE(layout.Top, 0);
        EXPECT_LE(layout.FullRow, layout.NoneRow);
        EXPECT_LT(layout.NoneRow, std::max(height, 1));
        EXPECT_GE(layout.Top, height / 2 - 4);
        // Painting never reaches outside the picture.
        PictureStyle style;
        style.Profile = true;
        EXPECT_NO_THROW(DrawDiagramPicture(50, height, SceneInputs(150, 150, 50), style));
    }
}

} // namespace
} // namespace dimmerlin
