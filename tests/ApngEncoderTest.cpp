/*
 * Renders shadow diagrams with DrawShadowDiagram, encodes them with ApngEncoder into an in-memory
 * sink, and writes the bytes to a scratch file for DecodePicture to read back. The sweeps check
 * that every decoded frame equals the renderer's bitmap and that each frame lasts one frame
 * period. Separate tests cover a single frame and a sink that throws partway through.
 */
#include "ApngEncoder.h"
#include "DecodedPicture.h"
#include "DrawShadowDiagram.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace dimmerlin {
namespace {

// The values are in the order DrawShadowDiagram takes them.
struct SceneValues {
    int Ds, Dl, W2l;
};

struct Sweep {
    const char* Name;
    std::vector<SceneValues> Frames;
};

// Each parameter swept over its whole range, through the extreme and the point lamp.
const Sweep Sweeps[] = {
    {"ds", {{0, 5, 100}, {150, 5, 100}, {300, 5, 100}}},
    {"dl", {{150, 5, 50}, {150, 150, 50}, {150, 300, 50}}},
    {"w2l", {{150, 150, 0}, {150, 150, 1}, {150, 150, 50}, {150, 150, 100}}},
};

// Runs the same check once for each sweep.
class ApngSweep : public testing::TestWithParam<Sweep> {};

TEST_P(ApngSweep, EveryFrameDecodesToTheRenderersPixels) {
    constexpr int Width = 725, Height = 618, FramesPerSecond = 12;
    const Sweep& sweep = GetParam();
    StringSink sink;
    ApngEncoder encoder(sink, Width, Height, static_cast<int>(sweep.Frames.size()),
                        FramesPerSecond);
    for (const SceneValues& values : sweep.Frames) {
        encoder.AddFrame(DrawShadowDiagram(Width, Height, values.Ds, values.Dl, values.W2l));
    }
    encoder.Finish();

    ScratchFolder folder;
    const std::string file = folder / "sweep.png";
    WriteFile(file, sink.Bytes);
    const DecodedPicture picture = DecodePicture(file);
    EXPECT_EQ(picture.Format, "PNG");
    // The decoded loop count must be 0.
    EXPECT_EQ(picture.Loop, 0);
    ASSERT_EQ(picture.Frames.size(), sweep.Frames.size());
    for (std::size_t index = 0; index < sweep.Frames.size(); ++index) {
        const SceneValues& values = sweep.Frames[index];
        EXPECT_TRUE(picture.Frames[index] ==
                    DrawShadowDiagram(Width, Height, values.Ds, values.Dl, values.W2l))
            << sweep.Name << " frame " << index;
        // At 12 frames per second the period is about 83.3 ms. The test allows 1 ms of rounding in
        // the stored delay.
        EXPECT_NEAR(picture.DurationsMs[index], 1000.0 / FramesPerSecond, 1.0);
    }
}

// Each instance is named after its sweep, so a failure reads as ApngSweep's ds, dl or w2l case.
INSTANTIATE_TEST_SUITE_P(EachParameter, ApngSweep, testing::ValuesIn(Sweeps),
                         [](const auto& info) { return std::string(info.param.Name); });

// A single 1 by 1 red pixel must decode back as exactly one frame with that pixel.
TEST(ApngEncoder, OneFrameIsAnOrdinaryPicture) {
    StringSink sink;
    ApngEncoder encoder(sink, 1, 1, 1, 10);
    TBitmap pixel(1, 1);
    pixel.SetPixel(0, 0, PixelFromColor(clRed));
    encoder.AddFrame(pixel);
    encoder.Finish();
    ScratchFolder folder;
    const std::string file = folder / "one.png";
    WriteFile(file, sink.Bytes);
    const DecodedPicture picture = DecodePicture(file);
    ASSERT_EQ(picture.Frames.size(), 1u);
    EXPECT_TRUE(picture.Frames[0] == pixel);
}

// A sink that takes a number of bytes and then fails, like a full disk.
class FailingSink : public ByteSink {
public:
    explicit FailingSink(std::size_t capacity) : capacity(capacity) {}
    // Each write uses up its size from the remaining capacity. The first write larger than what is
    // left throws, and nothing is subtracted for it.
    void Write(const void*, std::size_t size) override {
        if (size > capacity) {
            throw std::runtime_error("No space left on device");
        }
        capacity -= size;
    }

private:
    std::size_t capacity;
};

TEST(ApngEncoder, PassesOnTheSinksFailure) {
    // The constructor runs outside the expectation, so whatever it writes must fit in the 2000
    // bytes. The 725 by 618 frames cannot all fit, so the failure must come out of AddFrame as a
    // runtime_error.
    FailingSink sink(2000);
    ApngEncoder encoder(sink, 725, 618, 2, 10);
    EXPECT_THROW(
        {
            encoder.AddFrame(DrawShadowDiagram(725, 618, 150, 150, 50));
            encoder.AddFrame(DrawShadowDiagram(725, 618, 150, 150, 60));
        },
        std::runtime_error);
}

} // namespace
} // namespace dimmerlin
