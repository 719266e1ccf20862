/*
 * Checks WritePng in four ways: its output decoded back to pixels, its size for a mostly white
 * picture, how it reacts to a sink that throws, and which inputs it refuses. FullSink accepts
 * bytes until its room runs out, then throws and keeps a count of calls.
 */
#include "PngWriter.h"
#include "DrawShadowDiagram.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace dimmerlin {
namespace {

// Takes a fixed number of bytes, then fails as a full disk would.
class FullSink : public ByteSink {
public:
    explicit FullSink(std::size_t room) : room(room) {}
    // The call is counted before the room check, so the write that throws is counted too; a write
    // that exactly fills the room still succeeds and leaves zero.
    void Write(const void*, std::size_t size) override {
        ++writes;
        if (size > room) {
            throw std::runtime_error("disk full");
        }
        room -= size;
    }
    int writes = 0;

private:
    std::size_t room;
};

TEST(PngWriterTest, WritesTheBitmapsPixelsAtEveryScale) {
    const TBitmap bitmap = DrawShadowDiagram(300, 200, 120, 40, 20);
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        StringSink sink;
        WritePng(bitmap, sink, scale);
        const TBitmap decoded = DecodePng(sink.Bytes);
        ASSERT_EQ(decoded.Width(), 300 * scale);
        ASSERT_EQ(decoded.Height(), 200 * scale);
        int differing = 0;
        for (int y = 0; y < decoded.Height(); ++y) {
            for (int x = 0; x < decoded.Width(); ++x) {
                // Each output pixel traces back through integer division: at scale 3, columns 0, 1
                // and 2 all come from source column 0. The bool adds as 0 or 1.
                differing += decoded.PixelAt(x, y) != bitmap.PixelAt(x / scale, y / scale);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(PngWriterTest, AMostlyWhitePictureStaysSmall) {
    StringSink sink;
    WritePng(DrawShadowDiagram(725, 618, 150, 150, 50), sink, 4);
    EXPECT_LT(sink.Bytes.size(), 200u * 1024) << "the raw picture is 21 MB";
}

TEST(PngWriterTest, TheSinksFailurePassesThroughAndStopsTheWriting) {
    const TBitmap bitmap = DrawShadowDiagram(725, 618, 150, 150, 50);
    // A room of 0 fails on the very first write, while 10 and 5000 let some bytes through first;
    // every case must throw and must stop within 50 calls.
    for (const std::size_t room : {0u, 10u, 5000u}) {
        FullSink sink(room);
        try {
            WritePng(bitmap, sink, 2);
            ADD_FAILURE() << "no failure with room for " << room << " bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "disk full");
        }
        EXPECT_LT(sink.writes, 50) << "kept writing after the failure";
    }
}

TEST(PngWriterTest, RefusesWhatPngCannotHold) {
    StringSink sink;
    EXPECT_THROW(WritePng(TBitmap(0, 10), sink), PngError);
    EXPECT_THROW(WritePng(TBitmap(10, 0), sink), PngError);
    // A writer built 10 pixels wide must refuse a row of 9 with invalid_argument, unlike the
    // PngError for an empty bitmap.
    PngWriter writer(sink, 10, 10);
    const Pixel row[9] = {};
    EXPECT_THROW(writer.WriteRow(row), std::invalid_argument);
}

} // namespace
} // namespace dimmerlin
