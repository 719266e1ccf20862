/*
 * Tests GifEncoder by encoding shadow diagrams into an in-memory sink and then checking the bytes
 * three ways: decoding the file and comparing each frame with the drawn bitmap, checking the
 * per-frame delays, and failing each write in turn. EncodeGif gives the encoder its frame count
 * and rate up front, adds each drawn frame in order and calls Finish before the sink's bytes are
 * read.
 */
#include "GifEncoder.h"
#include "DecodedPicture.h"
#include "DrawShadowDiagram.h"
#include "GifPalette.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

struct SceneValues {
    int Ds, Dl, W2l;
};

std::string EncodeGif(int width, int height, const std::vector<SceneValues>& frames, int fps) {
    StringSink sink;
    GifEncoder encoder(sink, width, height, static_cast<int>(frames.size()), fps);
    for (const SceneValues& values : frames) {
        encoder.AddFrame(DrawShadowDiagram(width, height, values.Ds, values.Dl, values.W2l));
    }
    encoder.Finish();
    return sink.Bytes;
}

// Returns -1 for any non-grey colour, so a moved colour that is not grey fails the range check
// below.
int GreyOf(Pixel pixel) {
    const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return red == green && green == blue ? red : -1;
}

// A lamp widening over a picture wide enough to show a whole right penumbra of 255 columns or
// more: at W2l 10 the frame holds white, red, blue and every grey from 0 to 254, 258 colours.
TEST(GifEncoder, SweepIsExactWhereItCanBeAndOneGreyLevelOffElsewhere) {
    constexpr int Width = 1200, Height = 700;
    // Per the comment above, the W2l 10 frame is the only one over 256 colours. The other two must
    // decode pixel for pixel, and fullFrames must end at 1.
    const std::vector<SceneValues> frames{{255, 20, 0}, {255, 20, 10}, {150, 150, 50}};
    ScratchFolder folder;
    const std::string file = folder / "sweep.gif";
    WriteFile(file, EncodeGif(Width, Height, frames, 10));
    const DecodedPicture picture = DecodePicture(file);
    EXPECT_EQ(picture.Format, "GIF");
    EXPECT_EQ(picture.Loop, 0);
    ASSERT_EQ(picture.Frames.size(), frames.size());

    int fullFrames = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const SceneValues& values = frames[index];
        const TBitmap ours = DrawShadowDiagram(Width, Height, values.Ds, values.Dl, values.W2l);
        const std::size_t colours = CountColours(ours).size();
        // At 10 fps each frame should last 100 ms, stored as 10 hundredths.
        EXPECT_NEAR(picture.DurationsMs[index], 100.0, 0.5);
        if (colours <= 256) {
            EXPECT_TRUE(picture.Frames[index] == ours) << "frame " << index;
            continue;
        }
        ASSERT_EQ(colours, 258u) << "frame " << index;
        ++fullFrames;
        std::set<int> movedLevels;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Pixel expected = ours.PixelAt(x, y);
                const Pixel got = picture.Frames[index].PixelAt(x, y);
                if (got == expected) {
                    continue;
                }
                const int level = GreyOf(expected);
                ASSERT_TRUE(level > 0 && level < 255) << x << "," << y;
                ASSERT_EQ(std::abs(GreyOf(got) - level), 1) << x << "," << y;
                movedLevels.insert(level);
            }
        }
        EXPECT_EQ(movedLevels.size(), 2u);
    }
    EXPECT_EQ(fullFrames, 1);
}

TEST(GifEncoder, DelaysKeepTheFrameRateInHundredths) {
    struct Case {
        int FramesPerSecond;
        std::vector<int> Delays;
    };
    const Case cases[] = {
        {10, {10, 10, 10}}, {3, {33, 34, 33, 33, 34, 33}}, // one second every three frames
        {1, {100, 100}},    {60, {2, 2, 2}},               // browsers stretch anything shorter
        {40, {3, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        for (std::size_t index = 0; index < c.Delays.size(); ++index) {
            EXPECT_EQ(GifEncoder::FrameDelay(static_cast<int>(index), c.FramesPerSecond),
                      c.Delays[index])
                << c.FramesPerSecond << " fps, frame " << index;
        }
    }
}

// A sink whose write number FailingWrite fails, as a full disk would.
struct FailingSink : ByteSink {
    explicit FailingSink(int failingWrite) : FailingWrite(failingWrite) {}
    void Write(const void*, std::size_t) override {
        // Writes is incremented before the comparison and counts from 1, so a FailingWrite of 0
        // never throws and the sink only counts.
        if (++Writes == FailingWrite) {
            throw std::runtime_error("disk full");
        }
    }
    int FailingWrite;
    int Writes = 0;
};

void EncodeSmallGif(ByteSink& sink) {
    GifEncoder encoder(sink, 40, 30, 2, 10);
    encoder.AddFrame(DrawShadowDiagram(40, 30, 20, 30, 50));
    encoder.AddFrame(DrawShadowDiagram(40, 30, 40, 30, 50));
    encoder.Finish();
}

// Every failed write fails the encoding. The file's last byte once went missing unnoticed, and
// a failure in the header leaked giflib's state (seen by the sanitizer build).
TEST(GifEncoder, AFailedWriteAnywhereFailsTheEncoding) {
    // A counting run finds how many writes a small two-frame encoding makes. Each write number
    // from the first to the last is then made to fail in turn, and every one must surface as an
    // exception.
    FailingSink counting(0);
    EncodeSmallGif(counting);
    ASSERT_GT(counting.Writes, 3);
    for (int failing = 1; failing <= counting.Writes; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " of " + std::to_string(counting.Writes));
        FailingSink sink(failing);
        EXPECT_THROW(EncodeSmallGif(sink), std::runtime_error);
    }
}

} // namespace
} // namespace dimmerlin
