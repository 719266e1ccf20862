#include "GifPalette.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace dimmerlin {
namespace {

constexpr Pixel Grey(int level) {
    return 0xFF000000u | static_cast<Pixel>(level) * 0x010101u;
}
constexpr Pixel White = Grey(255), Red = 0xFFFF0000u, Blue = 0xFF0000FFu;

// Every grey from `from` to `to`, each with `count` pixels, and white, red and blue.
std::vector<ColourCount> Diagram(int from, int to, std::uint64_t count) {
    std::vector<ColourCount> counts{{White, 100000}, {Red, 500}, {Blue, 1000}};
    for (int level = from; level <= to; ++level) {
        counts.push_back({Grey(level), count});
    }
    return counts;
}

// Which colour each colour of the frame is stored as.
std::map<Pixel, Pixel> StoredAs(const std::vector<ColourCount>& counts) {
    const GifPalette palette = ChooseGifPalette(counts);
    EXPECT_LE(palette.Colours.size(), 256u);
    std::map<Pixel, Pixel> stored;
    for (const ColourCount& entry : counts) {
        stored[entry.Colour] = palette.Colours.at(palette.IndexOf.at(entry.Colour));
    }
    return stored;
}

std::map<Pixel, Pixel> Moved(const std::vector<ColourCount>& counts) {
    std::map<Pixel, Pixel> moved;
    for (const auto& [colour, stored] : StoredAs(counts)) {
        if (colour != stored) {
            moved[colour] = stored;
        }
    }
    return moved;
}

TEST(GifPalette, AtMost256ColoursAreAllKept) {
    EXPECT_TRUE(Moved(Diagram(0, 252, 10)).empty()); // 256 colours
    EXPECT_TRUE(Moved({{White, 1}}).empty());
}

TEST(GifPalette, The258ColoursOfADiagramMoveTheTwoRarestGreysByOneLevel) {
    std::vector<ColourCount> counts = Diagram(0, 254, 50);
    counts[3 + 77].Count = 3; // grey 77
    counts[3 + 200].Count = 4;
    const std::map<Pixel, Pixel> moved = Moved(counts);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(moved.at(Grey(77)) == Grey(76) || moved.at(Grey(77)) == Grey(78));
    EXPECT_TRUE(moved.at(Grey(200)) == Grey(199) || moved.at(Grey(200)) == Grey(201));
}

TEST(GifPalette, NeverMovesBlackOrWhiteNorOntoWhite) {
    // Black, white and grey 254 are the rarest, yet other greys move, and never onto white.
    std::vector<ColourCount> counts = Diagram(0, 254, 50);
    counts[0].Count = 1;     // white
    counts[3 + 0].Count = 1; // black
    counts[3 + 254].Count = 1;
    counts[3 + 253].Count = 2;
    const std::map<Pixel, Pixel> moved = Moved(counts);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_FALSE(moved.contains(Grey(0)));
    EXPECT_FALSE(moved.contains(White));
    EXPECT_EQ(moved.at(Grey(254)), Grey(253));
    for (const auto& [colour, stored] : moved) {
        EXPECT_NE(stored, White);
    }
}

TEST(GifPalette, AMovedGreyGoesOnlyToAGreyThatStays) {
    // Two rare neighbours: the second cannot go onto the first once that has moved.
    std::vector<ColourCount> counts = Diagram(0, 254, 50);
    counts[3 + 100].Count = 1;
    counts[3 + 101].Count = 2;
    const std::map<Pixel, Pixel> moved = Moved(counts);
    ASSERT_EQ(moved.size(), 2u);
    for (const auto& [colour, stored] : moved) {
        EXPECT_FALSE(moved.contains(stored));
    }
}

// Colours that no grey can take in: the rarest go to the nearest colour that stays, and the
// frame still gets its palette.
TEST(GifPalette, ColoursThatNoGreyCanAbsorbGoToTheNearestThatStays) {
    std::vector<ColourCount> counts{{White, 100000}, {Grey(0), 50000}};
    for (Pixel index = 0; index < 256; ++index) {
        // Greens over half a blue, no grey among them, the first three the rarest.
        counts.push_back({0xFF000080u | (index << 8), index < 2 ? 1u : 10u + index});
    }
    counts.push_back({0xFFFF0080u, 1000});
    // Three colours too many: the three rarest go to green 3, the nearest that stays.
    const std::map<Pixel, Pixel> moved = Moved(counts);
    ASSERT_EQ(moved.size(), 3u);
    for (const Pixel rare : {0xFF000080u, 0xFF000180u, 0xFF000280u}) {
        EXPECT_EQ(moved.at(rare), 0xFF000380u) << std::hex << rare;
    }
    EXPECT_FALSE(moved.contains(White));
    EXPECT_FALSE(moved.contains(Grey(0)));
}

} // namespace
} // namespace dimmerlin
