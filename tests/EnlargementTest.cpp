#include "Enlargement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace dimmerlin {
namespace {

// A picture whose every pixel differs from its neighbours, so that a block put one pixel off
// shows.
TBitmap Numbered(int width, int height) {
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, static_cast<Pixel>(0xFF000000u | (y << 8) | x));
        }
    }
    return bitmap;
}

// Every scale the tools and the window use, through each of the row's code paths.
TEST(Enlargement, EveryPixelBecomesAWholeBlock) {
    const TBitmap source = Numbered(7, 5);
    for (const int scale : {1, 2, 3, 4, 5, 8}) {
        SCOPED_TRACE(scale);
        const TBitmap enlarged = EnlargeBitmap(source, scale);
        ASSERT_EQ(enlarged.Width(), 7 * scale);
        ASSERT_EQ(enlarged.Height(), 5 * scale);
        int differing = 0;
        for (int y = 0; y < enlarged.Height(); ++y) {
            for (int x = 0; x < enlarged.Width(); ++x) {
                differing += enlarged.PixelAt(x, y) != source.PixelAt(x / scale, y / scale);
            }
        }
        EXPECT_EQ(differing, 0);

        // The row enlargement writes exactly its width times the scale, and nothing beyond.
        std::vector<Pixel> row(7 * scale + 1, 0x12345678u);
        EnlargeRow({source.Row(2), 7}, scale, row.data());
        EXPECT_TRUE(std::equal(row.begin(), row.end() - 1, enlarged.Row(2 * scale)));
        EXPECT_EQ(row.back(), 0x12345678u);
    }
}

TEST(Enlargement, EmptyAndRefused) {
    EXPECT_EQ(EnlargeBitmap(TBitmap(0, 3), 4).Height(), 12);
    EXPECT_EQ(EnlargeBitmap(TBitmap(0, 3), 4).Width(), 0);
    EXPECT_THROW(EnlargeBitmap(TBitmap(2, 2), 0), std::invalid_argument);
}

} // namespace
} // namespace dimmerlin
