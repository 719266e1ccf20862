#include "ApngEncoder.h"

#include "Enlargement.h"
#include "PngCompression.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace dimmerlin {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int BytesPerPixel = 3;
// Compressed data goes out in chunks of this size: small enough to keep memory flat, large
// enough that the chunks' own twelve bytes do not matter.
constexpr std::size_t ChunkDataSize = 1 << 16;

void PutUint32(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

void PutUint16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value);
}

} // namespace

// One frame's rows, filtered and compressed into one zlib stream, which the encoder splits
// into IDAT or fdAT chunks as it fills. Every row gets the Up filter, as in our still PNGs, which
// makes a row equal to the one above all zeros.
//
// An enlarged frame, which repeats every row scale times, is compressed as our still PNGs are,
// with run-length matching only. A frame at 1x has no repeated rows; there run-length matching
// alone stores a third more than full matching does (9.2 KB against 7.4 KB for a 725x618
// frame), which finds most of its matches in the row above: with lazy matching and a search
// kept to 64 earlier places, a frame costs about twice a GIF frame, a quarter of the full search.
struct ApngEncoder::Deflater {
    explicit Deflater(int width)
        : enlarged(static_cast<std::size_t>(width)),
          row(static_cast<std::size_t>(width) * BytesPerPixel, 0), filtered(row.size() + 1, 0),
          repeated(row.size() + 1, 0), output(4 + ChunkDataSize) {
        if (deflateInit2(&stream, PngCompressionLevel, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL - 1,
                         PngCompressionStrategy) != Z_OK) {
            throw std::bad_alloc();
        }
        filtered[0] = PngUpFilter;
        repeated[0] = PngUpFilter;
    }
    ~Deflater() { deflateEnd(&stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Sets the compression for a frame at `scale`, at the frame's start: a reset stream is back
    // at its level's own settings.
    void CompressFor(int scale) {
        const bool runLengths = scale > 1;
        if (deflateParams(&stream, runLengths ? PngCompressionLevel : Z_BEST_COMPRESSION,
                          runLengths ? PngCompressionStrategy : Z_DEFAULT_STRATEGY) != Z_OK ||
            (!runLengths && deflateTune(&stream, 32, 258, 258, 64) != Z_OK)) {
            throw std::runtime_error("the PNG compressor failed");
        }
    }

    z_stream stream{};
    std::vector<Pixel> enlarged;   // one row of the frame, enlarged
    std::vector<std::uint8_t> row; // the same as RGB bytes; the row above when filtering
    std::vector<std::uint8_t> filtered;
    // A row equal to the one above it, Up-filtered: all zeros.
    std::vector<std::uint8_t> repeated;
    // Four bytes in front of the compressed data hold an fdAT chunk's sequence number.
    std::vector<std::uint8_t> output;
};

ApngEncoder::ApngEncoder(ByteSink& sink, int width, int height, int frameCount, int framesPerSecond)
    : AnimationEncoder("an animated PNG", std::numeric_limits<std::int32_t>::max(), width, height,
                       frameCount, framesPerSecond),
      sink(sink) {
    deflater = std::make_unique<Deflater>(width);

    sink.Write(PngSignature.data(), PngSignature.size());
    std::array<std::uint8_t, 13> header{};
    PutUint32(&header[0], static_cast<std::uint32_t>(width));
    PutUint32(&header[4], static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // not interlaced
    WriteChunk("IHDR", header.data(), header.size());

    std::array<std::uint8_t, 8> animationControl{};
    PutUint32(&animationControl[0], static_cast<std::uint32_t>(frameCount));
    PutUint32(&animationControl[4], 0); // loop for ever
    WriteChunk("acTL", animationControl.data(), animationControl.size());
}

ApngEncoder::~ApngEncoder() = default;

void ApngEncoder::WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 8> head{};
    PutUint32(&head[0], static_cast<std::uint32_t>(size));
    std::copy(type, type + 4, head.begin() + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    // zlib reads a null buffer as a request for the initial value.
    if (size > 0) {
        crc = crc32(crc, data, static_cast<uInt>(size));
    }
    std::array<std::uint8_t, 4> tail{};
    PutUint32(tail.data(), static_cast<std::uint32_t>(crc));
    sink.Write(head.data(), head.size());
    sink.Write(data, size);
    sink.Write(tail.data(), tail.size());
}

void ApngEncoder::WriteFrameControl() {
    std::array<std::uint8_t, 26> control{};
    PutUint32(&control[0], sequenceNumber++);
    PutUint32(&control[4], static_cast<std::uint32_t>(Width()));
    PutUint32(&control[8], static_cast<std::uint32_t>(Height()));
    PutUint32(&control[12], 0); // x offset
    PutUint32(&control[16], 0); // y offset
    PutUint16(&control[20], 1);
    PutUint16(&control[22], static_cast<std::uint16_t>(FramesPerSecond()));
    control[24] = 0; // leave the frame in place for the next, which covers it whole
    control[25] = 0; // replace, do not blend
    WriteChunk("fcTL", control.data(), control.size());
}

// Sends `size` compressed bytes at `data`; the four bytes in front of them are free for an fdAT
// chunk's sequence number.
void ApngEncoder::WriteImageData(std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    if (FramesWritten() == 0) {
        WriteChunk("IDAT", data, size);
        return;
    }
    std::uint8_t* withSequence = data - 4;
    PutUint32(withSequence, sequenceNumber++);
    WriteChunk("fdAT", withSequence, size + 4);
}

void ApngEncoder::EncodeFrame(const TBitmap& frame, int scale) {
    WriteFrameControl();

    Deflater& d = *deflater;
    d.CompressFor(scale);
    std::uint8_t* const outputStart = d.output.data() + 4;
    d.stream.next_out = outputStart;
    d.stream.avail_out = ChunkDataSize;
    auto pump = [&](int flush) {
        int status = Z_OK;
        do {
            status = deflate(&d.stream, flush);
            if (status == Z_STREAM_ERROR) {
                throw std::runtime_error("the PNG compressor failed");
            }
            if (d.stream.avail_out == 0 || (flush == Z_FINISH && status == Z_STREAM_END)) {
                WriteImageData(outputStart, ChunkDataSize - d.stream.avail_out);
                d.stream.next_out = outputStart;
                d.stream.avail_out = ChunkDataSize;
            }
        } while (d.stream.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    };

    auto compress = [&](std::vector<std::uint8_t>& bytes) {
        d.stream.next_in = bytes.data();
        d.stream.avail_in = static_cast<uInt>(bytes.size());
        pump(Z_NO_FLUSH);
    };
    // The first row of every frame is filtered against a row of zeros.
    std::fill(d.row.begin(), d.row.end(), 0);
    for (int y = 0; y < frame.Height(); ++y) {
        EnlargeRow({frame.Row(y), static_cast<std::size_t>(frame.Width())}, scale,
                   d.enlarged.data());
        std::uint8_t* above = d.row.data();
        std::uint8_t* out = d.filtered.data() + 1;
        for (const Pixel pixel : d.enlarged) {
            const std::uint8_t red = static_cast<std::uint8_t>(pixel >> 16);
            const std::uint8_t green = static_cast<std::uint8_t>(pixel >> 8);
            const std::uint8_t blue = static_cast<std::uint8_t>(pixel);
            *out++ = static_cast<std::uint8_t>(red - above[0]);
            *out++ = static_cast<std::uint8_t>(green - above[1]);
            *out++ = static_cast<std::uint8_t>(blue - above[2]);
            above[0] = red;
            above[1] = green;
            above[2] = blue;
            above += BytesPerPixel;
        }
        compress(d.filtered);
        for (int repeat = 1; repeat < scale; ++repeat) {
            compress(d.repeated);
        }
    }
    pump(Z_FINISH);
    deflateReset(&d.stream);
}

void ApngEncoder::FinishFile() {
    WriteChunk("IEND", nullptr, 0);
}

} // namespace dimmerlin
