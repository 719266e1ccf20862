// The contract every animation encoder keeps, checked once in their shared interface.

#include "ApngEncoder.h"
#include "DecodedPicture.h"
#include "DrawShadowDiagram.h"
#include "Enlargement.h"
#include "GifEncoder.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace dimmerlin {
namespace {

using MakeEncoder = std::function<std::unique_ptr<AnimationEncoder>(
    ByteSink&, int width, int height, int frames, int fps)>;

// One row per encoder under test. MaxSide is the widest side the encoder must accept; 2147483647
// means the format has no side limit to probe.
struct Format {
    const char* Name;
    MakeEncoder Make;
    int MaxSide;
};

// Wraps a concrete encoder's constructor so that both formats are built and driven through the
// same AnimationEncoder interface.
template <typename Encoder> MakeEncoder Maker() {
    return [](ByteSink& sink, int width, int height, int frames, int fps) {
        return std::make_unique<Encoder>(sink, width, height, frames, fps);
    };
}

const Format Formats[] = {
    {"APNG", Maker<ApngEncoder>(), 2147483647},
    {"GIF", Maker<GifEncoder>(), 65535},
};

// The refused cases are a zero or negative side, zero frames, and 0 or 61 frames per second. The
// accepted cases are at 1 and 60 frames per second.
TEST(AnimationEncoder, RefusesAnAnnouncementOutsideItsLimits) {
    struct Announcement {
        int Width, Height, Frames, Fps;
    };
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.Name);
        StringSink sink;
        const Announcement refused[] = {
            {0, 10, 1, 10}, {10, 0, 1, 10},  {10, 10, 0, 10},
            {10, 10, 1, 0}, {10, 10, 1, 61}, {-5, 10, 1, 10},
        };
        for (const Announcement& a : refused) {
            EXPECT_THROW(format.Make(sink, a.Width, a.Height, a.Frames, a.Fps),
                         std::invalid_argument)
                << a.Width << "x" << a.Height << ", " << a.Frames << " frames, " << a.Fps;
        }
        // Skipped for the largest int, since MaxSide + 1 would overflow.
        if (format.MaxSide < 2147483647) {
            EXPECT_THROW(format.Make(sink, format.MaxSide + 1, 10, 1, 10), std::invalid_argument);
        }
        // Every refused construction shares this one sink, so an empty sink shows that none of
        // them wrote a single byte.
        EXPECT_EQ(sink.Bytes, "") << "a refused encoder wrote nothing";
        // The accepted constructions run after the emptiness check, so whatever they write cannot
        // spoil it.
        EXPECT_NO_THROW(format.Make(sink, 1, 1, 1, 1));
        EXPECT_NO_THROW(format.Make(sink, 1, 1, 1, 60));
    }
}

// A frame against the announcement is refused before any of it reaches the file, and the
// encoder stays usable.
TEST(AnimationEncoder, RefusesFramesAgainstTheAnnouncementBeforeWriting) {
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.Name);
        StringSink sink;
        const auto encoder = format.Make(sink, 10, 10, 2, 10);
        // Compares the sink's size before and after each refused call. A refusal that has already
        // written part of a frame therefore fails, even though it throws.
        const auto refusedWithoutWriting = [&](const std::function<void()>& use) {
            const std::size_t before = sink.Bytes.size();
            EXPECT_THROW(use(), std::logic_error);
            EXPECT_EQ(sink.Bytes.size(), before);
        };
        refusedWithoutWriting([&] { encoder->Finish(); });
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(11, 10)); });
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(10, 9)); });
        // At scale 3, a 5 by 5 frame becomes 15 by 15. At scale 2, a 10 by 10 frame becomes 20 by
        // 20. Neither matches the announced 10 by 10, and scale 0 is refused outright.
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(5, 5), 3); });
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(5, 5), 0); });
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(10, 10), 2); });
        // After six refusals, the encoder still accepts a valid frame, and only accepted frames
        // count.
        encoder->AddFrame(TBitmap(10, 10));
        EXPECT_EQ(encoder->FramesWritten(), 1);
        refusedWithoutWriting([&] { encoder->Finish(); });
        encoder->AddFrame(TBitmap(10, 10));
        // Two frames were announced, so a third is refused. Once the encoder has finished, both
        // Finish and AddFrame are refused.
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(10, 10)); });
        EXPECT_NO_THROW(encoder->Finish());
        refusedWithoutWriting([&] { encoder->Finish(); });
        refusedWithoutWriting([&] { encoder->AddFrame(TBitmap(10, 10)); });
    }
}

// A frame enlarged as it is encoded gives the pictures of the frame enlarged whole, in the
// GIF byte for byte.
TEST(AnimationEncoder, EnlargesFramesRowByRowAsTheWholeBitmapWouldBe) {
    // The encoders are announced at 270 by 210, the frames enlarged threefold.
    constexpr int Width = 90, Height = 70, Scale = 3;
    const TBitmap frames[] = {DrawShadowDiagram(Width, Height, 40, 30, 10),
                              DrawShadowDiagram(Width, Height, 60, 30, 0)};
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.Name);
        StringSink streamed, whole;
        const auto streaming = format.Make(streamed, Width * Scale, Height * Scale, 2, 10);
        // This encoder receives frames already enlarged by EnlargeBitmap, while the other enlarges
        // them itself inside AddFrame.
        const auto enlargedFirst = format.Make(whole, Width * Scale, Height * Scale, 2, 10);
        for (const TBitmap& frame : frames) {
            streaming->AddFrame(frame, Scale);
            enlargedFirst->AddFrame(EnlargeBitmap(frame, Scale));
        }
        streaming->Finish();
        enlargedFirst->Finish();
        // Only the GIF output is compared byte for byte. For APNG, the decoded pictures below must
        // match.
        if (std::string(format.Name) == "GIF") {
            EXPECT_EQ(streamed.Bytes, whole.Bytes);
        }
        ScratchFolder folder;
        WriteFile(folder / "streamed", streamed.Bytes);
        const DecodedPicture picture = DecodePicture(folder / "streamed");
        ASSERT_EQ(picture.Frames.size(), 2u);
        for (std::size_t index = 0; index < 2; ++index) {
            EXPECT_TRUE(picture.Frames[index] == EnlargeBitmap(frames[index], Scale))
                << "frame " << index;
        }
    }
}

} // namespace
} // namespace dimmerlin
